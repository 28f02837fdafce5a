import type { NextConfig } from "next";

// The desktop shell embeds the static export; nothing is served by a Node server.
const nextConfig: NextConfig = {
  output: "export",
  images: { unoptimized: true },
  trailingSlash: false,
  poweredByHeader: false,
  reactStrictMode: true,
  // The share image's text shaper runs only while the site is built; loaded from node_modules
  // as it is, its WebAssembly file stays out of the exported set.
  serverExternalPackages: ["harfbuzzjs"],
};

export default nextConfig;
