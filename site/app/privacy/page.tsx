import type { Metadata } from "next";
import { pageMetadata } from "@/frame/siteMetadata";
import { PRIVACY_META, PrivacyPage } from "@/frame/legal/Privacy";

export const metadata: Metadata = pageMetadata(PRIVACY_META);

export default function Privacy() {
  return <PrivacyPage />;
}
