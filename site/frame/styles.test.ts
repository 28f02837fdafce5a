// The colour sets of the stylesheet agree with themselves: both dark rules carry the same
// values, every token has its Lab twin, and each Lab twin is the hex colour (but for the
// three colours that lie just outside sRGB, where the hex is only the nearest sRGB).
import { readFileSync } from "node:fs";
import { describe, expect, it } from "vitest";

const css = readFileSync(new URL("./styles.css", import.meta.url), "utf8");

/** The custom properties declared directly in the first rule for `selector` after `from`. */
function block(selector: string, from = 0): Map<string, string> {
  const start = css.indexOf(selector + " {", from);
  if (start < 0) throw new Error(`no rule ${selector}`);
  const body = css.slice(css.indexOf("{", start) + 1, css.indexOf("}", start));
  return new Map([...body.matchAll(/(--[\w-]+):\s*([^;]+);/g)].map((m) => [m[1], m[2].trim()]));
}

const labAt = css.indexOf("@supports (color: lab(");
const sets = {
  lightHex: block(":root"),
  darkHexMedia: block(':root:not([data-theme="light"])'),
  darkHex: block(':root[data-theme="dark"]'),
  lightLab: block(":root", labAt),
  darkLabMedia: block(':root:not([data-theme="light"])', labAt),
  darkLab: block(':root[data-theme="dark"]', labAt),
};

/** CSS lab() (D50) to 8-bit sRGB. */
function labToSrgb(lab: string): number[] {
  const [L, a, b] = lab.match(/-?[\d.]+/g)!.map(Number);
  const fy = (L + 16) / 116;
  const fx = fy + a / 500;
  const fz = fy - b / 200;
  const e = 216 / 24389, k = 24389 / 27;
  const inv = (f: number) => (f ** 3 > e ? f ** 3 : (116 * f - 16) / k);
  const wp = [0.3457 / 0.3585, 1, (1 - 0.3457 - 0.3585) / 0.3585];
  const [X, Y, Z] = [inv(fx) * wp[0], L > k * e ? fy ** 3 : L / k, inv(fz) * wp[2]];
  const lin = [
    3.1341359569958707 * X - 1.6173863321612538 * Y - 0.4906619460083532 * Z,
    -0.978795502912089 * X + 1.916254567259524 * Y + 0.03344273116131949 * Z,
    0.07195537988411677 * X - 0.2289768264158322 * Y + 1.405386058324125 * Z,
  ];
  return lin.map((v) => Math.round(255 * (v <= 0.0031308 ? 12.92 * v : 1.055 * v ** (1 / 2.4) - 0.055)));
}

const hexBytes = (hex: string) => [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16));
const OUTSIDE_SRGB = ["light --color-accent-wash", "light --color-attn", "dark --color-cta-hover"];

describe("colour sets", () => {
  it("declares both dark rules alike, in hex and in Lab", () => {
    expect(sets.darkHexMedia).toEqual(sets.darkHex);
    expect(sets.darkLabMedia).toEqual(sets.darkLab);
  });

  it("gives light and dark the same tokens, 39 colours plus two shadows", () => {
    expect([...sets.darkHex.keys()]).toEqual([...sets.lightHex.keys()]);
    const shadows = [...sets.lightHex.keys()].filter((k) => k.startsWith("--shadow"));
    expect(shadows).toEqual(["--shadow-card", "--shadow-lift"]);
    expect(sets.lightHex.size - shadows.length).toBe(39);
  });

  it.each([
    ["light", sets.lightHex, sets.lightLab],
    ["dark", sets.darkHex, sets.darkLab],
  ] as const)("states every %s colour but the chart series again in Lab, as the same colour", (theme, hex, lab) => {
    const colours = [...hex.keys()].filter((k) => /^--(color|heat|finger|key|chart-grid)/.test(k));
    expect([...lab.keys()].sort()).toEqual(colours.sort());
    for (const name of colours) {
      if (OUTSIDE_SRGB.includes(`${theme} ${name}`)) continue;
      const want = hexBytes(hex.get(name)!);
      labToSrgb(lab.get(name)!).forEach((v, i) => expect(Math.abs(v - want[i]), `${theme} ${name}`).toBeLessThanOrEqual(1));
    }
  });

  it("keeps finger colours the same in both themes", () => {
    for (const n of [1, 2, 3, 4, 5]) expect(sets.darkHex.get(`--finger-${n}`)).toBe(sets.lightHex.get(`--finger-${n}`));
  });
});

describe("rules the desktop web view draws differently", () => {
  // WebKitGTK draws no line for a text-decoration shorthand whose colour is a var(): the wrong-word
  // and missed-word marks must be written with the longhands.
  it("writes no var() inside a text-decoration shorthand", () => {
    const shorthands = [...css.matchAll(/text-decoration\s*:\s*([^;}]*)/g)].map((m) => m[1]);
    expect(shorthands.filter((v) => v.includes("var("))).toEqual([]);
  });

  it.each([
    [".w--wrong", "wavy", "--color-error"],
    [".t-word--wrong", "wavy", "--color-error"],
    [".exam-word--missed", "dotted", "--color-attn"],
  ])("marks %s with a %s underline in %s", (selector, style, colour) => {
    const start = css.indexOf(`${selector} {`);
    expect(start).toBeGreaterThanOrEqual(0);
    const body = css.slice(start, css.indexOf("}", start));
    expect(body).toMatch(/text-decoration-line:\s*underline;/);
    expect(body).toContain(`text-decoration-style: ${style};`);
    expect(body).toContain(`text-decoration-color: var(${colour});`);
  });
});
