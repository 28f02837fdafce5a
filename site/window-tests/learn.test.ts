// The key charts in the real desktop window: WebKit may break a line right after an inline
// block, so a rule card's "." or ")" after a key cap must be kept on the cap's line.
import { expect, test } from "vitest";
import { setUpWindow } from "./driver";

const win = setUpWindow();

const hydrated = () => Object.keys(document).some((k) => k.startsWith("__reactContainer"));

/** The rule-card texts that follow a key cap without a space, and those of them that start on a later line. */
function strandedAfterCaps(): { checked: number; stranded: string[] } {
  const stranded: string[] = [];
  let checked = 0;
  for (const cap of document.querySelectorAll(".rule-card kbd")) {
    // The text right after the cap: its next sibling, or what follows the group it ends.
    const node = cap.nextSibling ?? (cap.parentElement?.tagName === "SPAN" ? cap.parentElement.nextSibling : null);
    if (!node || node.nodeType !== Node.TEXT_NODE || !/^\S/.test(node.textContent ?? "")) continue;
    checked += 1;
    const range = document.createRange();
    range.setStart(node, 0);
    range.setEnd(node, 1);
    const ch = range.getClientRects()[0];
    const box = cap.getBoundingClientRect();
    if (ch && ch.top >= box.bottom - 1) stranded.push(`${cap.closest(".rule-card")?.querySelector("h3")?.textContent}: ${node.textContent}`);
  }
  return { checked, stranded };
}

test("no rule card starts a line with the punctuation of a key cap, at any window width", async () => {
  const app = win.app;
  const found: string[] = [];
  for (const id of ["remington", "inscript", "macqwerty"]) {
    await app.navigate(`/learn/${id}`);
    await app.waitFor(hydrated);
    for (const width of [960, 1120, 1280, 1440, 1600, 1760, 1920]) {
      await app.setWindowRect({ width, height: 820 });
      await app.waitFor((w: number) => Math.abs(window.innerWidth - w) < 2, 5000, width);
      const { checked, stranded } = await app.run(strandedAfterCaps);
      // Card 1's "." and the Dots card's ")" at least.
      expect(checked).toBeGreaterThanOrEqual(2);
      for (const line of stranded) found.push(`${id} at ${width}: ${line}`);
    }
  }
  await app.setWindowRect({ width: 1280, height: 820 });
  expect(found).toEqual([]);
});
