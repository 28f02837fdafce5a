import type { Metadata } from "next";
import { notFound } from "next/navigation";
import { pageMetadata } from "@/frame/siteMetadata";
import { ChartPage } from "@/screens/learn/ChartPage";
import { CHART_META } from "@/screens/learn/chartMeta";
import { CHART_IDS, isChartId } from "@/screens/learn/guide";

type Params = { layout: string };

export const dynamicParams = false;

export function generateStaticParams(): Params[] {
  return CHART_IDS.map((layout) => ({ layout }));
}

export async function generateMetadata({ params }: { params: Promise<Params> }): Promise<Metadata> {
  const { layout } = await params;
  if (!isChartId(layout)) return {};
  return pageMetadata({ ...CHART_META[layout], path: `/learn/${layout}` });
}

export default async function LearnChartPage({ params }: { params: Promise<Params> }) {
  const { layout } = await params;
  if (!isChartId(layout)) notFound();
  return <ChartPage id={layout} />;
}
