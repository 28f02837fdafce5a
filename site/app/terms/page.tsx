import type { Metadata } from "next";
import { pageMetadata } from "@/frame/siteMetadata";
import { TERMS_META, TermsPage } from "@/frame/legal/Terms";

export const metadata: Metadata = pageMetadata(TERMS_META);

export default function Terms() {
  return <TermsPage />;
}
