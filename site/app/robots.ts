import type { MetadataRoute } from "next";
import { siteAddress } from "@/frame/siteAddress";

export const dynamic = "force-static";

export default function robots(): MetadataRoute.Robots {
  return {
    rules: { userAgent: "*", allow: "/", disallow: ["/account", "/progress"] },
    sitemap: siteAddress("/sitemap.xml"),
  };
}
