import type { Metadata } from "next";
import { pageMetadata } from "@/frame/siteMetadata";
import { DISCLAIMER_META, DisclaimerPage } from "@/frame/legal/Disclaimer";

export const metadata: Metadata = pageMetadata(DISCLAIMER_META);

export default function Disclaimer() {
  return <DisclaimerPage />;
}
