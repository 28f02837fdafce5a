import type { MetadataRoute } from "next";

export const dynamic = "force-static";

export default function manifest(): MetadataRoute.Manifest {
  return {
    name: "Zendrava · Hindi & English typing practice",
    short_name: "Zendrava",
    description: "Hindi and English typing practice for Rajasthan exams: Remington, InScript, Mac phonetic and English QWERTY.",
    start_url: "/practice",
    display: "standalone",
    background_color: "#f7f2ec",
    theme_color: "#f7f2ec",
    lang: "en-IN",
  };
}
