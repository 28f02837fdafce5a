// Text for the share image, shaped when the site is built. The image renderer lays glyphs
// out one character at a time, which breaks Devanagari (ि before its consonant, half forms,
// conjuncts), so a line of Hindi is shaped with HarfBuzz here and handed over as a picture.
import { inflateSync } from "node:zlib";

/** The TrueType/OpenType font inside a WOFF file (HarfBuzz reads only the bare font). */
export function sfntFromWoff(woff: Buffer): Buffer {
  if (woff.toString("latin1", 0, 4) !== "wOFF") throw new Error("not a WOFF file");
  const flavor = woff.readUInt32BE(4);
  const count = woff.readUInt16BE(12);
  const tables = Array.from({ length: count }, (_, i) => {
    const at = 44 + i * 20;
    const offset = woff.readUInt32BE(at + 4);
    const compressed = woff.readUInt32BE(at + 8);
    const length = woff.readUInt32BE(at + 12);
    const raw = woff.subarray(offset, offset + compressed);
    const data = compressed < length ? inflateSync(raw) : Buffer.from(raw);
    if (data.length !== length) throw new Error("damaged WOFF table");
    return { tag: woff.readUInt32BE(at), checksum: woff.readUInt32BE(at + 16), data };
  });
  const pad = (n: number) => (n + 3) & ~3;
  const head = 12 + 16 * count;
  const out = Buffer.alloc(head + tables.reduce((n, t) => n + pad(t.data.length), 0));
  let power = 1;
  let log = 0;
  while (power * 2 <= count) {
    power *= 2;
    log++;
  }
  out.writeUInt32BE(flavor, 0);
  out.writeUInt16BE(count, 4);
  out.writeUInt16BE(power * 16, 6);
  out.writeUInt16BE(log, 8);
  out.writeUInt16BE(count * 16 - power * 16, 10);
  let offset = head;
  tables.forEach((t, i) => {
    const at = 12 + i * 16;
    out.writeUInt32BE(t.tag, at);
    out.writeUInt32BE(t.checksum, at + 4);
    out.writeUInt32BE(offset, at + 8);
    out.writeUInt32BE(t.data.length, at + 12);
    t.data.copy(out, offset);
    offset += pad(t.data.length);
  });
  return out;
}

export interface ShapedLine {
  /** An SVG picture of the line, as a data address. */
  src: string;
  width: number;
  height: number;
}

/** One line of text shaped with the font's own rules and drawn as outlines at `size` pixels. */
export async function shapedLine(text: string, woff: Buffer, size: number, colour: string): Promise<ShapedLine> {
  const hb = await import("harfbuzzjs");
  const face = new hb.Face(new hb.Blob(sfntFromWoff(woff)));
  const font = new hb.Font(face);
  const buffer = new hb.Buffer();
  buffer.addText(text);
  buffer.guessSegmentProperties();
  hb.shape(font, buffer);
  const scale = size / face.upem;
  const infos = buffer.getGlyphInfos();
  const positions = buffer.getGlyphPositions();
  let x = 0;
  const paths: string[] = [];
  infos.forEach((glyph, i) => {
    const p = positions[i];
    const d = font.glyphToPath(glyph.codepoint);
    if (d) paths.push(`<path transform="translate(${x + p.xOffset} ${p.yOffset})" d="${d}"/>`);
    x += p.xAdvance;
  });
  // Room above and below the baseline for the head line, matras and the reph.
  const ascent = face.upem * 1.1;
  const descent = face.upem * 0.45;
  const width = Math.ceil(x * scale);
  const height = Math.ceil((ascent + descent) * scale);
  const svg =
    `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" viewBox="0 0 ${width} ${height}">` +
    `<g fill="${colour}" transform="translate(0 ${ascent * scale}) scale(${scale} ${-scale})">${paths.join("")}</g></svg>`;
  return { src: `data:image/svg+xml;base64,${Buffer.from(svg).toString("base64")}`, width, height };
}
