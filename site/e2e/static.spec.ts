// The static files of the embedded set, fetched as the window fetches them: each under its
// path, with its type and its pixel size, and the web-edition files with their contents.
import { readdirSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { expect, test } from "./fixtures";

type Size = { width: number; height: number };

function pngSize(b: Buffer): Size {
  expect(b.subarray(0, 8).equals(Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a])), "PNG signature").toBe(true);
  expect(b.toString("latin1", 12, 16)).toBe("IHDR");
  return { width: b.readUInt32BE(16), height: b.readUInt32BE(20) };
}

function jpegSize(b: Buffer): Size {
  expect(b[0] === 0xff && b[1] === 0xd8, "JPEG start of image").toBe(true);
  for (let i = 2; i + 9 < b.length; ) {
    if (b[i] !== 0xff) throw new Error(`JPEG marker expected at ${i}`);
    const marker = b[i + 1];
    // Start-of-frame markers carry the size; C4, C8 and CC are other tables.
    if (marker >= 0xc0 && marker <= 0xcf && ![0xc4, 0xc8, 0xcc].includes(marker))
      return { height: b.readUInt16BE(i + 5), width: b.readUInt16BE(i + 7) };
    i += 2 + b.readUInt16BE(i + 2);
  }
  throw new Error("JPEG without a frame");
}

function webpSize(b: Buffer): Size {
  expect(b.toString("latin1", 0, 4) + b.toString("latin1", 8, 12)).toBe("RIFFWEBP");
  const chunk = b.toString("latin1", 12, 16);
  if (chunk === "VP8X") return { width: 1 + b.readUIntLE(24, 3), height: 1 + b.readUIntLE(27, 3) };
  if (chunk === "VP8L") {
    const bits = b.readUInt32LE(21);
    return { width: 1 + (bits & 0x3fff), height: 1 + ((bits >> 14) & 0x3fff) };
  }
  if (chunk === "VP8 ") return { width: b.readUInt16LE(26) & 0x3fff, height: b.readUInt16LE(28) & 0x3fff };
  throw new Error(`unknown WebP chunk ${chunk}`);
}

/** The square sizes of the images in an icon file (0 in an entry means 256). */
function icoSizes(b: Buffer): number[] {
  expect(b.readUInt16LE(0)).toBe(0);
  expect(b.readUInt16LE(2)).toBe(1);
  const sizes: number[] = [];
  for (let i = 0; i < b.readUInt16LE(4); i++) {
    const w = b[6 + i * 16] || 256;
    const h = b[7 + i * 16] || 256;
    expect(w).toBe(h);
    sizes.push(w);
  }
  return sizes.sort((x, y) => x - y);
}

test("brand images, poses, icons and the share image are served under their paths with their sizes", async ({
  request,
}) => {
  const get = async (path: string, type: string) => {
    const res = await request.get(path);
    expect(res.status(), path).toBe(200);
    expect(res.headers()["content-type"], path).toBe(type);
    return res.body();
  };
  const images: [string, "png" | "jpeg", number, number][] = [
    ["/brand/yappu-icon.png", "png", 96, 96],
    ["/brand/yappu-standing.jpg", "jpeg", 675, 900],
    ["/brand/yappu-typing.jpg", "jpeg", 695, 900],
    ["/brand/yappu-icon-320.png", "png", 320, 320],
    ["/icon.png", "png", 192, 192],
    ["/apple-icon.png", "png", 180, 180],
    ["/opengraph-image", "png", 1200, 630],
  ];
  for (const [path, kind, width, height] of images) {
    const body = await get(path, `image/${kind}`);
    expect(kind === "png" ? pngSize(body) : jpegSize(body), path).toEqual({ width, height });
  }

  const poses = ["hero", "winner", "focus", "excited", "speed", "sleep", "carry", "confused", "cool", "love", "mistake", "wpm"];
  for (const pose of poses) {
    const size = webpSize(await get(`/brand/poses/${pose}.webp`, "image/webp"));
    expect(size.height, pose).toBe(240);
    expect(size.width, pose).toBeGreaterThanOrEqual(229);
    expect(size.width, pose).toBeLessThanOrEqual(236);
  }

  const favicon = await get("/favicon.ico", "image/vnd.microsoft.icon");
  expect(icoSizes(favicon)).toEqual([16, 32, 48]);
  // Each icon also has a media copy under a hashed name, with the same bytes.
  const media = readdirSync(fileURLToPath(new URL("../out/_next/static/media", import.meta.url)));
  for (const [name, path] of [["favicon", "/favicon.ico"], ["icon", "/icon.png"], ["apple-icon", "/apple-icon.png"]]) {
    const copies = media.filter((f) => f.startsWith(`${name}.`));
    expect(copies, name).toHaveLength(1);
    const copy = await (await request.get(`/_next/static/media/${copies[0]}`)).body();
    expect(copy.equals(await (await request.get(path)).body()), name).toBe(true);
  }
});

test("forty font files of the five families, thirteen of them preloaded by every page", async ({ request }) => {
  const media = readdirSync(fileURLToPath(new URL("../out/_next/static/media", import.meta.url)));
  const fonts = media.filter((f) => f.endsWith(".woff2"));
  const family = (f: string) => /^(bricolage_grotesque|geist_mono|geist|carlito|mukta)_/.exec(f)?.[1];
  const count = (list: string[]) =>
    list.reduce<Record<string, number>>((n, f) => ({ ...n, [family(f) ?? f]: (n[family(f) ?? f] ?? 0) + 1 }), {});
  expect(count(fonts)).toEqual({ bricolage_grotesque: 3, geist: 5, geist_mono: 6, carlito: 14, mukta: 12 });
  const preloaded = fonts.filter((f) => f.includes(".p."));
  expect(count(preloaded)).toEqual({ bricolage_grotesque: 1, geist: 1, geist_mono: 1, carlito: 2, mukta: 8 });
  for (const f of fonts) {
    const res = await request.get(`/_next/static/media/${f}`);
    expect(res.status(), f).toBe(200);
    expect((await res.body()).toString("latin1", 0, 4), f).toBe("wOF2");
  }
  const html = await (await request.get("/")).text();
  const links = [...html.matchAll(/<link rel="preload" href="\/_next\/static\/media\/([^"]+)"/g)].map((m) => m[1]);
  expect(links.sort()).toEqual(preloaded.sort());
});

test("the manifest, robots file and sitemap of the web edition", async ({ request }) => {
  const manifest = await request.get("/manifest.webmanifest");
  // The window's type rules know no manifest type; the window never installs the site.
  expect(manifest.headers()["content-type"]).toBe("text/html");
  expect(await manifest.json()).toEqual({
    name: "Zendrava · Hindi & English typing practice",
    short_name: "Zendrava",
    description: "Hindi and English typing practice for Rajasthan exams: Remington, InScript, Mac phonetic and English QWERTY.",
    start_url: "/practice",
    display: "standalone",
    background_color: "#f7f2ec",
    theme_color: "#f7f2ec",
    lang: "en-IN",
  });

  const robots = await request.get("/robots.txt");
  expect(robots.headers()["content-type"]).toBe("text/plain");
  const lines = (await robots.text()).split("\n");
  expect(lines.slice(0, 5)).toEqual(["User-Agent: *", "Allow: /", "Disallow: /account", "Disallow: /progress", ""]);
  expect(lines[5]).toMatch(/^Sitemap: https:\/\/[^/]+\/sitemap\.xml$/);
  const site = lines[5].slice("Sitemap: ".length).replace(/\/sitemap\.xml$/, "");

  const sitemap = await request.get("/sitemap.xml");
  expect(sitemap.headers()["content-type"]).toBe("text/xml");
  const xml = await sitemap.text();
  const urls = [...xml.matchAll(/<url>\s*<loc>(.*?)<\/loc>\s*<lastmod>(.*?)<\/lastmod>\s*<changefreq>(.*?)<\/changefreq>\s*<priority>(.*?)<\/priority>\s*<\/url>/g)];
  const entries = Object.fromEntries(urls.map((m) => [m[1].slice(site.length) || "/", Number(m[4])]));
  expect(entries).toEqual({
    "/": 1,
    "/practice": 0.9,
    "/exam": 0.9,
    "/exams": 0.8,
    "/exams/rssb-ldc-typing-test": 0.8,
    "/exams/rssb-ldc-english-typing-test": 0.8,
    "/exams/rajasthan-high-court-ldc-typing-test": 0.8,
    "/today": 0.8,
    "/learn": 0.7,
    "/learn/start": 0.7,
    "/keys": 0.7,
    "/learn/remington": 0.7,
    "/learn/inscript": 0.7,
    "/learn/macqwerty": 0.7,
    "/privacy": 0.2,
    "/terms": 0.2,
    "/disclaimer": 0.2,
  });
  expect(new Set(urls.map((m) => m[2])).size).toBe(1);
  expect(urls.every((m) => m[3] === "monthly")).toBe(true);
  expect(Number.isNaN(Date.parse(urls[0][2]))).toBe(false);
});
