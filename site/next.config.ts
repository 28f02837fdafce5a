import type { NextConfig } from "next";

// The desktop shell embeds the static export; nothing is served by a Node server.
const nextConfig: NextConfig = {
  output: "export",
  images: { unoptimized: true },
  trailingSlash: false,
  poweredByHeader: false,
  reactStrictMode: true,
};

export default nextConfig;
