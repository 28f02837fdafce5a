import type { Metadata } from "next";
import { NotFound } from "@/frame/NotFound";

// Replaces the site-wide "index, follow"; the framework adds a "noindex" of its own as well.
export const metadata: Metadata = { robots: "noindex" };

export default function NotFoundPage() {
  return <NotFound />;
}
