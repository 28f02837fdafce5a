import type { MetadataRoute } from "next";
import { sitemapEntries } from "@/frame/sitemap";

export const dynamic = "force-static";

export default function sitemap(): MetadataRoute.Sitemap {
  return sitemapEntries(new Date());
}
