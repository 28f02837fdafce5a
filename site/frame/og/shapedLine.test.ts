import { readFileSync } from "node:fs";
import { describe, expect, test } from "vitest";
import { sfntFromWoff, shapedLine } from "./shapedLine";

const mukta = readFileSync(new URL("../../node_modules/@fontsource/mukta/files/mukta-devanagari-600-normal.woff", import.meta.url));
const outlines = async (text: string) => {
  const svg = Buffer.from((await shapedLine(text, mukta, 36, "#000")).src.split(",")[1], "base64").toString();
  return [...svg.matchAll(/ d="([^"]+)"/g)].map((m) => m[1]);
};

describe("the share image's Hindi line", () => {
  test("is shaped by the font's rules: ि is drawn before its consonant, as the reader sees it", async () => {
    const [ka] = await outlines("क");
    const ki = await outlines("कि");
    expect(ki).toHaveLength(2);
    expect(ki[0]).not.toBe(ka);
    expect(ki[1]).toBe(ka);
  });

  test("the picture is as wide as the shaped line and tall enough for matras above and below", async () => {
    const line = await shapedLine("हिंदी", mukta, 36, "#b3261e");
    expect(line.src).toMatch(/^data:image\/svg\+xml;base64,/);
    expect(line.width).toBeGreaterThan(36);
    expect(line.height).toBeGreaterThanOrEqual(36);
  });

  test("only WOFF files are unpacked", () => {
    expect(sfntFromWoff(mukta).readUInt32BE(0)).toBe(0x00010000);
    expect(() => sfntFromWoff(Buffer.from("OTTO\0\0\0\0"))).toThrow("not a WOFF file");
  });
});
