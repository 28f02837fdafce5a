/** Drawing units of the line chart: 640 wide, the plot inset 34..628 and 22 above and below. */
export const CHART_W = 640;
export const PLOT_LEFT = 34;
export const PLOT_RIGHT = 628;
export const PLOT_W = PLOT_RIGHT - PLOT_LEFT;
export const PAD_Y = 22;

const NICE_TOPS = [10, 20, 25, 40, 50, 60, 80, 100, 120, 150, 200];

export function xAt(i: number, n: number): number {
  if (n <= 1) return PLOT_LEFT + PLOT_W / 2;
  return PLOT_LEFT + (i / (n - 1)) * PLOT_W;
}

/** A round top for the y axis with a tenth of headroom above the largest value. */
export function niceTop(values: number[][]): number {
  let max = 1;
  for (const list of values) for (const v of list) if (v > max) max = v;
  const m = 1.1 * max;
  for (const t of NICE_TOPS) if (t >= m) return t;
  return 50 * Math.ceil(m / 50);
}

export function yAt(v: number, top: number, height: number): number {
  return PAD_Y + (1 - v / top) * (height - 2 * PAD_Y);
}

/** Grid values at 0, ¼, ½, ¾ and all of the top, rounded. */
export function gridValues(top: number): number[] {
  return [0, 0.25, 0.5, 0.75, 1].map((f) => Math.round(f * top));
}

/** Which x labels are drawn: every k-th (k = ⌈n / 8⌉) and the last. */
export function shownLabels(n: number): number[] {
  const k = Math.max(1, Math.ceil(n / 8));
  const out: number[] = [];
  for (let i = 0; i < n; i++) if (i % k === 0 || i === n - 1) out.push(i);
  return out;
}

export function polylinePoints(values: number[], n: number, top: number, height: number): string {
  return values.map((v, i) => `${xAt(i, n).toFixed(1)},${yAt(v, top, height).toFixed(1)}`).join(" ");
}

/** The point index under the pointer, from its offset within the drawing as a fraction of its width. */
export function hoverIndex(fraction: number, n: number): number {
  if (n <= 1) return 0;
  const i = Math.round(((fraction * CHART_W - PLOT_LEFT) / PLOT_W) * (n - 1));
  return Math.min(n - 1, Math.max(0, i));
}
