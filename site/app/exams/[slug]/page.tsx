import type { Metadata } from "next";
import { notFound } from "next/navigation";
import { pageMetadata } from "@/frame/siteMetadata";
import { EXAMS, examBySlug } from "@/exams";
import { infoDescription, infoTitle } from "@/screens/exam/examCopy";
import { ExamInfo } from "@/screens/exam/ExamInfo";

type Params = { slug: string };

export const dynamicParams = false;

export function generateStaticParams(): Params[] {
  return EXAMS.map((exam) => ({ slug: exam.slug }));
}

export async function generateMetadata({ params }: { params: Promise<Params> }): Promise<Metadata> {
  const exam = examBySlug((await params).slug);
  if (!exam) return {};
  return pageMetadata({ title: infoTitle(exam), description: infoDescription(exam), path: `/exams/${exam.slug}` });
}

export default async function ExamInfoPage({ params }: { params: Promise<Params> }) {
  const exam = examBySlug((await params).slug);
  if (!exam) notFound();
  return <ExamInfo exam={exam} />;
}
