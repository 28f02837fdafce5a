// The share image of the web edition, drawn when the site is built.
import { readFile } from "node:fs/promises";
import path from "node:path";
import { ImageResponse } from "next/og";
import { shapedLine } from "@/frame/og/shapedLine";

export const dynamic = "force-static";
export const alt = "Zendrava: Hindi and English typing practice for Rajasthan exams";
export const size = { width: 1200, height: 630 };
export const contentType = "image/png";

/** The home page's Hindi subtitle. */
const HINDI_LINE = "राजस्थान परीक्षाओं के लिए हिंदी और अंग्रेज़ी टाइपिंग";

async function asset(...parts: string[]): Promise<Buffer> {
  return readFile(path.join(process.cwd(), ...parts));
}

export default async function OpenGraphImage() {
  const [mascot, bold, regular, devanagari] = await Promise.all([
    asset("public", "brand", "yappu-icon-320.png"),
    asset("node_modules", "@fontsource", "mukta", "files", "mukta-latin-700-normal.woff"),
    asset("node_modules", "@fontsource", "mukta", "files", "mukta-latin-400-normal.woff"),
    asset("node_modules", "@fontsource", "mukta", "files", "mukta-devanagari-600-normal.woff"),
  ]);
  const mascotSrc = `data:image/png;base64,${mascot.toString("base64")}`;
  const hindi = await shapedLine(HINDI_LINE, devanagari, 36, "#b3261e");
  return new ImageResponse(
    (
      <div
        style={{
          width: "100%",
          height: "100%",
          display: "flex",
          alignItems: "center",
          gap: 56,
          padding: "0 88px",
          background: "#f7f2ec",
          color: "#221c19",
          fontFamily: "Mukta",
        }}
      >
        <img src={mascotSrc} width={320} height={320} alt="" style={{ borderRadius: 48 }} />
        <div style={{ display: "flex", flexDirection: "column", flex: 1 }}>
          <div style={{ fontSize: 40, fontWeight: 400, color: "#8a4b2a" }}>Zendrava</div>
          <div style={{ fontSize: 68, fontWeight: 700, lineHeight: 1.05, marginTop: 12 }}>
            Hindi &amp; English typing for Rajasthan exams
          </div>
            <img src={hindi.src} width={hindi.width} height={hindi.height} alt="" style={{ marginTop: 16 }} />
          <div style={{ fontSize: 32, fontWeight: 400, marginTop: 28, color: "#4a403a" }}>
            Remington · InScript · Mac phonetic · QWERTY
          </div>
        </div>
      </div>
    ),
    {
      ...size,
      fonts: [
        { name: "Mukta", data: bold, weight: 700, style: "normal" },
        { name: "Mukta", data: regular, weight: 400, style: "normal" },
      ],
    },
  );
}
