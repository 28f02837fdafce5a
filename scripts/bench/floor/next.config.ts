import type { NextConfig } from "next";

// The start-up floor of the site's own architecture: a static export built by the same Next.js,
// React and bundler as the site, from the site's installed packages (scripts/bench/tools/floor.sh).
const nextConfig: NextConfig = {
  output: "export",
  trailingSlash: false,
  poweredByHeader: false,
  reactStrictMode: true,
  // The copy's node_modules links to site/node_modules, so the bundler's root is the repository.
  turbopack: { root: process.env.FLOOR_ROOT },
  outputFileTracingRoot: process.env.FLOOR_ROOT,
};

export default nextConfig;
