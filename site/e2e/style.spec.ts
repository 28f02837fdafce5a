// The stylesheet as a real browser applies it: the colour sets under the system
// preference and "data-theme", the page-wide "data-typing", "data-focus" and
// "data-lang" rules, and the on-screen keyboard's stacking of finger tint, key
// states, heat and the wrong-key flash, the spacing of benches inside benches and
// the report's tile rows. Keyboards and reports are the real components' markup,
// rendered here and put into an exported page.
import { createElement } from "react";
import { renderToStaticMarkup } from "react-dom/server";
import type { Page } from "@playwright/test";
import { Keyboard, type KeyboardProps } from "../keyboard";
import { LAYOUTS } from "../layouts";
import { expect, expectNoErrors, test } from "./fixtures";

const LIGHT = { paper: "#f9f2eb", ink: "#211914", raised: "#fefaf7", heat4: "#bd3936", chart2: "#2f7bc4" };
const DARK = { paper: "#1e1713", ink: "#f4ede4", raised: "#2b221d", heat4: "#fa695e", chart2: "#3f8fe0" };

/** sRGB bytes of any CSS colour (lab() included), read back through a canvas. */
async function rgbOf(page: Page, css: string): Promise<number[]> {
  return page.evaluate((c) => {
    const ctx = document.createElement("canvas").getContext("2d")!;
    ctx.fillStyle = "#000";
    ctx.fillStyle = c;
    ctx.fillRect(0, 0, 1, 1);
    return [...ctx.getImageData(0, 0, 1, 1).data.slice(0, 3)];
  }, css);
}

/** Expects two CSS colours to be the same sRGB colour, give or take a rounding step per channel. */
async function expectColour(page: Page, css: string, expected: string) {
  const [got, want] = [await rgbOf(page, css), await rgbOf(page, expected)];
  got.forEach((v, i) => expect(Math.abs(v - want[i]), `${css} vs ${expected}`).toBeLessThanOrEqual(1));
}

async function computed(page: Page, selector: string, prop: string): Promise<string> {
  return page.locator(selector).first().evaluate((el, p) => getComputedStyle(el).getPropertyValue(p), prop);
}

async function rootToken(page: Page, name: string): Promise<string> {
  return page.evaluate((n) => getComputedStyle(document.documentElement).getPropertyValue(n).trim(), name);
}

async function setTheme(page: Page, theme: "light" | "dark" | null) {
  await page.evaluate((t) => {
    if (t) document.documentElement.setAttribute("data-theme", t);
    else document.documentElement.removeAttribute("data-theme");
  }, theme);
}

/** Switches the emulated system scheme and waits until the page's media queries see it. */
async function systemScheme(page: Page, scheme: "light" | "dark") {
  await page.emulateMedia({ colorScheme: scheme });
  await page.waitForFunction((s) => matchMedia(`(prefers-color-scheme: ${s})`).matches, scheme);
}

/** The page's colours settle on the set; a theme change may still be inside its short transition. */
async function expectTheme(page: Page, set: typeof LIGHT) {
  await expect(async () => {
    await expectColour(page, await computed(page, "body", "background-color"), set.paper);
    await expectColour(page, await computed(page, "body", "color"), set.ink);
    await expectColour(page, await rootToken(page, "--color-raised"), set.raised);
    await expectColour(page, await rootToken(page, "--heat-4"), set.heat4);
    await expectColour(page, await rootToken(page, "--chart-2"), set.chart2);
    // Finger colours do not change with the theme.
    await expectColour(page, await rootToken(page, "--finger-1"), "#9372c8");
  }).toPass({ timeout: 3000 });
}

/** Adds fixture markup to the page, beside what the page's scripts own, so a re-render leaves it alone. */
async function mount(page: Page, html: string) {
  await page.evaluate((markup) => {
    const box = document.createElement("div");
    box.id = "fixture";
    box.innerHTML = markup;
    document.body.append(box);
  }, html);
}

const keyboard = (props: Partial<KeyboardProps>) =>
  renderToStaticMarkup(createElement(Keyboard, { layout: LAYOUTS.remington, altLabel: "AltGr", ...props }));

test.beforeEach(async ({ page }) => {
  // Transitions then last 1ms, so every computed value below is the settled one.
  await page.emulateMedia({ reducedMotion: "reduce", colorScheme: "light" });
  // A text page: the home page's demo typing test would clear data-typing on a mouse move.
  await page.goto("/disclaimer");
  // Fixtures go in once the page is live, so hydration cannot drop them.
  await page.waitForFunction(() =>
    Object.keys(document.querySelector("main") ?? {}).some((k) => k.startsWith("__reactFiber")),
  );
  await setTheme(page, null);
});

test.describe("colour sets", () => {
  test("light by default, dark under data-theme, whatever the system prefers", async ({ page, pageErrors }) => {
    await expectTheme(page, LIGHT);
    expect(await computed(page, ":root", "color-scheme")).toBe("light");
    await setTheme(page, "dark");
    await expectTheme(page, DARK);
    expect(await computed(page, ":root", "color-scheme")).toBe("dark");
    expectNoErrors(pageErrors);
  });

  test("follows the system live unless data-theme says light", async ({ page }) => {
    await systemScheme(page, "dark");
    await expectTheme(page, DARK);
    await setTheme(page, "light");
    await expectTheme(page, LIGHT);
    await setTheme(page, "dark");
    await expectTheme(page, DARK);
    await setTheme(page, null);
    await systemScheme(page, "light");
    await expectTheme(page, LIGHT);
  });

  test("only light and dark mean anything", async ({ page }) => {
    await setTheme(page, "sepia" as "light");
    await expectTheme(page, LIGHT);
  });
});

test.describe("page-wide attributes", () => {
  test("data-typing dims the header and faded blocks; hovering the header restores it", async ({ page }) => {
    await mount(page, `<p class="fade-when-typing" id="faded">options</p>`);
    await page.mouse.move(600, 500);
    expect(await computed(page, ".slab", "opacity")).toBe("1");
    await page.evaluate(() => document.body.setAttribute("data-typing", ""));
    // The fade is a (1 ms) transition: read the values once it has run.
    await expect.poll(() => computed(page, ".slab", "opacity")).toBe("0.18");
    await expect.poll(() => computed(page, "#faded", "opacity")).toBe("0.18");
    await page.hover(".slab__brand");
    await expect.poll(() => computed(page, ".slab", "opacity")).toBe("1");
    expect(await computed(page, "#faded", "opacity")).toBe("0.18");
  });

  test("a test's end brings the faded blocks back at once while the header fades back", async ({ page }) => {
    await mount(page, `<p class="fade-when-typing" id="faded">options</p>`);
    await page.emulateMedia({ reducedMotion: "no-preference" });
    await page.mouse.move(600, 500);
    await page.evaluate(() => {
      document.body.setAttribute("data-typing", "");
      document.body.setAttribute("data-testing", "");
    });
    // While a test runs, both dim and come back with the fade.
    expect(await computed(page, "#faded", "transition-duration")).toBe("0.22s");
    await expect.poll(() => computed(page, "#faded", "opacity")).toBe("0.18");
    await expect.poll(() => computed(page, ".slab", "opacity")).toBe("0.18");
    // The end takes both attributes away: the block is back in full at once, the header fades.
    await page.evaluate(() => {
      document.body.removeAttribute("data-typing");
      document.body.removeAttribute("data-testing");
    });
    expect(await computed(page, "#faded", "opacity")).toBe("1");
    expect(await computed(page, ".slab", "transition-duration")).toBe("0.22s");
    await expect.poll(() => computed(page, ".slab", "opacity")).toBe("1");
  });

  test("while a test runs the window's scroll bar is not drawn; it is back once the test ends", async ({ page }) => {
    await mount(page, `<p class="fade-when-typing">options</p>`);
    expect(await computed(page, "html", "scrollbar-width")).toBe("auto");
    // Typing alone (the home page's demo never marks a test) keeps it.
    await page.evaluate(() => document.body.setAttribute("data-typing", ""));
    expect(await computed(page, "html", "scrollbar-width")).toBe("auto");
    await page.evaluate(() => document.body.setAttribute("data-testing", ""));
    expect(await computed(page, "html", "scrollbar-width")).toBe("none");
    await page.evaluate(() => document.body.removeAttribute("data-testing"));
    expect(await computed(page, "html", "scrollbar-width")).toBe("auto");
  });

  test("data-focus hides the header, footer and practice options and tightens the page", async ({ page }) => {
    await mount(page, `<div class="practice-options">options</div><div class="sheet"></div>`);
    // The fixture's own sheet: the home page under it has the demo's.
    expect(await computed(page, "#fixture > .sheet", "scroll-margin-top")).toBe("72px");
    await page.evaluate(() => document.body.setAttribute("data-focus", ""));
    for (const sel of [".slab", ".foot", ".practice-options"]) expect(await computed(page, sel, "display"), sel).toBe("none");
    expect(await computed(page, "#fixture > .sheet", "scroll-margin-top")).toBe("12px");
    expect(await computed(page, "main", "padding-top")).toBe("8px");
  });

  test("an English bench sets its text in Carlito; Hindi text takes Mukta and the taller line", async ({ page }) => {
    await mount(
      page,
      `<div class="bench" data-lang="en" style="--type-scale: 1.5"><div class="words" lang="en">type this</div></div>
       <div class="bench" data-lang="hi"><div class="words" lang="hi">कमल</div></div>
       <p id="mixed" style="font-size: 20px">Press <span class="hi" id="hi">क</span> now</p>`,
    );
    // Inside the fixture: the home page under it has a bench of its own (the demo).
    const [en, hi] = ["#fixture .bench[data-lang=en] .words", "#fixture .bench[data-lang=hi] .words"];
    expect(await computed(page, en, "font-family")).toMatch(/^Carlito/);
    expect(await computed(page, hi, "font-family")).toMatch(/^Mukta/);
    const size = (sel: string) => computed(page, sel, "font-size").then(parseFloat);
    const lh = (sel: string) => computed(page, sel, "line-height").then(parseFloat);
    expect((await lh(en)) / (await size(en))).toBeCloseTo(1.7, 2);
    expect((await lh(hi)) / (await size(hi))).toBeCloseTo(1.95, 2);
    expect((await size(en)) / (await size(hi))).toBeCloseTo(1.5, 2);
    expect(await computed(page, "#hi", "font-family")).toMatch(/^Mukta/);
    expect(await computed(page, "#hi", "line-height")).toBe("38px");
    expect(await computed(page, "#mixed", "font-family")).toMatch(/^Geist/);
  });
});

test.describe("motion and breakpoints", () => {
  test("the idle caret blinks once a second for ten seconds after the last key, then stays lit", async ({ page }) => {
    await page.emulateMedia({ reducedMotion: "no-preference" });
    await page.goto("/practice");
    const caret = page.locator(".words-view .caret.caret--idle");
    await expect(caret).toHaveCount(1);
    const blink = () =>
      caret.evaluate((el) => {
        const a = el.getAnimations().find((x): x is CSSAnimation => "animationName" in x);
        const timing = a?.effect?.getComputedTiming();
        return { name: a?.animationName, duration: timing?.duration, iterations: timing?.iterations };
      });
    expect(await blink()).toEqual({ name: "caret-blink", duration: 1000, iterations: 10 });
    // Ten seconds on: the blink is over and the caret shows.
    await caret.evaluate((el) => {
      for (const a of el.getAnimations()) if ("animationName" in a) a.currentTime = 10_000;
    });
    const after = await caret.evaluate((el) => ({
      running: el.getAnimations().filter((a) => "animationName" in a).length,
      opacity: getComputedStyle(el).opacity,
    }));
    expect(after).toEqual({ running: 0, opacity: "1" });
  });

  test("reduced motion stops the footer band and shortens transitions", async ({ page }) => {
    const track = ".foot__track";
    expect(await computed(page, track, "animation-name")).toBe("none");
    expect(await computed(page, ".slab", "transition-duration")).toBe("0.001s");
    await page.emulateMedia({ reducedMotion: "no-preference" });
    expect(await computed(page, track, "animation-name")).not.toBe("none");
    expect(await computed(page, track, "animation-duration")).toBe("32s");
    expect(await computed(page, ".slab", "transition-duration")).toBe("0.22s");
  });

  test("at 52rem and below the header gives its links to the menu and the profile chip shows only its avatar", async ({ page }) => {
    const shown = (sel: string) => computed(page, sel, "display").then((d) => d !== "none");
    for (const [width, wide] of [
      [1280, true],
      [833, true],
      [832, false],
      [480, false],
    ] as const) {
      await page.setViewportSize({ width, height: 800 });
      expect(await shown(".slab__links"), `links at ${width}px`).toBe(wide);
      expect(await shown(".slab__menu"), `menu at ${width}px`).toBe(!wide);
      expect(await shown(".chip-profile__name"), `profile name at ${width}px`).toBe(wide);
      expect(await shown(".avatar"), `avatar at ${width}px`).toBe(true);
    }
  });

  test("a short window compacts the bench and drops its footer", async ({ page }) => {
    await mount(page, `<div class="bench" id="b"><p class="bench__foot" id="f">tab restart</p></div>`);
    await page.setViewportSize({ width: 1280, height: 900 });
    expect(await computed(page, "#f", "display")).not.toBe("none");
    expect(await computed(page, "#b", "row-gap")).toBe("16px");
    await page.setViewportSize({ width: 1280, height: 896 });
    expect(await computed(page, "#f", "display")).toBe("none");
    expect(await computed(page, "#b", "row-gap")).toBe("8px");
  });
});

test.describe("the no-keyboard notice", () => {
  for (const touch of [false, true]) {
    test.describe(touch ? "on a touch screen" : "with a mouse", () => {
      test.use({ hasTouch: touch });
      test(`is ${touch ? "shown" : "hidden"}`, async ({ page }) => {
        await mount(page, `<p class="no-keyboard" id="nk">A physical keyboard is needed.</p>`);
        expect(await computed(page, "#nk", "display")).toBe(touch ? "block" : "none");
      });
    });
  }
});

test.describe("bench parts", () => {
  test("key caps in the bench footer sit in the sentence like words", async ({ page }) => {
    await mount(page, `<div class="bench"><p class="bench__foot" id="f"><kbd class="cap">tab</kbd> restart · <kbd class="cap">⌫</kbd> undo a key</p></div>`);
    await page.setViewportSize({ width: 1280, height: 900 });
    // The distance from a cap to the word after it is one space, not a layout gap.
    const gap = await page.locator("#f").evaluate((p) => {
      const cap = p.querySelector("kbd")!;
      const range = document.createRange();
      range.setStart(cap.nextSibling!, 1);
      range.setEnd(cap.nextSibling!, 2);
      return range.getBoundingClientRect().left - cap.getBoundingClientRect().right;
    });
    expect(gap).toBeGreaterThan(0);
    expect(gap).toBeLessThan(6);
    const tops = await page.locator("#f > kbd").evaluateAll((caps) => caps.map((c) => Math.round(c.getBoundingClientRect().top)));
    expect(new Set(tops).size).toBe(1);
  });

  test("the text-size buttons centre their letter", async ({ page }) => {
    await mount(page, `<div class="textsize"><button type="button" id="t">A<small>−</small></button></div>`);
    const [button, letter] = await page.locator("#t").evaluate((b) => {
      const range = document.createRange();
      range.setStart(b.firstChild!, 0);
      range.setEnd(b.firstChild!, 1);
      const [r, l] = [b.getBoundingClientRect(), range.getBoundingClientRect()];
      return [r.top + r.height / 2, l.top + l.height / 2];
    });
    expect(Math.abs(button - letter)).toBeLessThan(2);
  });
});

test.describe("on-screen keyboard", () => {
  const finger1 = "#9372c8";

  test("stacks finger tint, state fills, heat and the wrong-key flash", async ({ page, pageErrors }) => {
    await mount(
      page,
      keyboard({
        fingers: true,
        next: "Q",
        down: new Set(["KeyZ"]),
        wrong: "KeyP",
        heat: {
          s: { step: 2, label: "slow" }, // plain key: heat over the finger tint
          q: { step: 1, label: "next" }, // the next key: heat over the accent fill
          p: { step: 4, label: "wrong" }, // the wrong key: the flash wins
        },
      }),
    );
    const bg = (code: string) => computed(page, `[data-code="${code}"]`, "background-color");
    const edge = (code: string) => computed(page, `[data-code="${code}"]`, "border-bottom-color");
    const token = (name: string) => rootToken(page, name);

    // KeyA: finger tint only, its edge in the finger colour.
    expect(await rgbOf(page, await bg("KeyA"))).not.toEqual(await rgbOf(page, LIGHT.raised));
    await expectColour(page, await edge("KeyA"), finger1);
    await expectColour(page, await bg("KeyA"), `color-mix(in oklch, ${finger1} 24%, ${LIGHT.raised})`);
    // Keys without a finger stay plain.
    await expectColour(page, await bg("AltRight"), LIGHT.raised);
    // Heat on a tinted key.
    await expectColour(page, await bg("KeyS"), await token("--heat-2"));
    // Heat over the next key's fill keeps the next key's border and text.
    await expectColour(page, await bg("KeyQ"), await token("--heat-1"));
    await expectColour(page, await computed(page, '[data-code="KeyQ"]', "border-top-color"), await token("--color-accent-strong"));
    await expectColour(page, await computed(page, '[data-code="KeyQ"] .key__out', "color"), await token("--color-on-accent"));
    // Held Shift keys, a key held down, and the wrong key above its heat.
    await expectColour(page, await bg("ShiftLeft"), await token("--color-accent-wash"));
    await expectColour(page, await bg("ShiftRight"), await token("--color-accent-wash"));
    await expectColour(page, await bg("KeyZ"), await token("--color-paper-3"));
    // Pressed 2 px down against its neighbour, with a thin bottom edge.
    const top = (code: string) => page.locator(`[data-code="${code}"]`).evaluate((el) => el.getBoundingClientRect().top);
    expect((await top("KeyZ")) - (await top("KeyX"))).toBe(2);
    expect(await computed(page, '[data-code="KeyZ"]', "border-bottom-width")).toBe("1px");
    await expectColour(page, await bg("KeyP"), await token("--color-error"));
    expectNoErrors(pageErrors);
  });

  test("an untinted next key is filled with the accent", async ({ page }) => {
    await mount(page, keyboard({ next: "k" }));
    await expectColour(page, await computed(page, '[data-code="KeyK"]', "background-color"), await rootToken(page, "--color-accent"));
    await expectColour(page, await computed(page, '[data-code="KeyJ"]', "background-color"), LIGHT.raised);
  });

  for (const [form, big] of [
    ["one layer", false],
    ["chart", true],
  ] as const) {
    test(`${form}: square keys, wide keys in units and gaps, text at 0.4 of the unit`, async ({ page }) => {
      await mount(page, keyboard({ big }));
      await page.setViewportSize({ width: 1280, height: 820 });
      const box = (code: string) =>
        page.locator(`[data-code="${code}"]`).evaluate((el) => {
          const r = el.getBoundingClientRect();
          return { w: r.width, h: r.height, left: r.left, right: r.right };
        });
      const [q, w] = [await box("KeyQ"), await box("KeyW")];
      const unit = q.w;
      const gap = w.left - q.right;
      expect(q.h).toBeCloseTo(unit, 1);
      expect(gap).toBeCloseTo(Math.max(3, unit / 10), 1);
      for (const [code, width] of [
        ["Backspace", 1.5 * unit],
        ["Tab", 1.5 * unit],
        ["CapsLock", 1.85 * unit + gap / 2],
        ["Enter", 1.85 * unit + gap / 2],
        ["ShiftLeft", 2.3 * unit + gap],
        ["Space", 5.6 * unit],
        ["MetaLeft", unit],
      ] as const) {
        expect((await box(code)).w, code).toBeCloseTo(width, 0);
      }
      const size = await computed(page, '[data-code="KeyK"] .key__out', "font-size");
      expect(parseFloat(size)).toBeCloseTo(0.4 * unit, 0);
    });
  }

  test("the chart draws a larger key unit", async ({ page }) => {
    await mount(page, keyboard({}) + keyboard({ big: true }));
    const widths = await page.locator('[data-code="KeyQ"]').evaluateAll((keys) => keys.map((k) => k.getBoundingClientRect().width));
    expect(widths[1]).toBeGreaterThan(widths[0]);
  });

  test("the keypad goes at 64rem, Latin hints and chart corners at 40rem", async ({ page }) => {
    await mount(page, keyboard({ big: true }));
    const shown = (sel: string) => computed(page, sel, "display").then((d) => d !== "none");
    await page.setViewportSize({ width: 1280, height: 820 });
    expect(await shown(".numpad")).toBe(true);
    expect(await shown('[data-code="KeyF"] .key__lat')).toBe(true);
    await page.setViewportSize({ width: 1024, height: 820 });
    expect(await shown(".numpad")).toBe(false);
    await page.setViewportSize({ width: 640, height: 820 });
    expect(await shown('[data-code="KeyF"] .key__lat')).toBe(false);
    expect(await shown('[data-code="KeyF"] .key__l1')).toBe(true);
    expect(await shown('[data-code="KeyF"] .key__l2')).toBe(false);
    expect(await shown('[data-code="KeyF"] .key__l3')).toBe(false);
    const width = (code: string) => page.locator(`[data-code="${code}"]`).evaluate((el) => el.getBoundingClientRect().width);
    expect((await width("Tab")) / (await width("KeyQ"))).toBeCloseTo(1.3, 1);
    expect((await width("Space")) / (await width("KeyQ"))).toBeCloseTo(4.5, 1);
  });

  test("the chart's corner labels take their layer colours in the dark theme too", async ({ page }) => {
    await setTheme(page, "dark");
    await mount(page, keyboard({ big: true }));
    const colour = (part: string) => computed(page, `[data-code="KeyF"] .${part}`, "color");
    await expectColour(page, await colour("key__l1"), await rootToken(page, "--color-accent-strong"));
    await expectColour(page, await colour("key__l2"), DARK.chart2);
    await expectColour(page, await colour("key__l3"), await rootToken(page, "--color-neutral"));
  });
});

test.describe("benches inside benches", () => {
  /**
   * The benches around the typing sheet, outermost first: whether there are several, whether the
   * outer one pads, the paddings of the inner ones that are not zero, the outer one's gap and
   * whether the typing bench sits exactly one gap below the block above it.
   */
  const benches = (page: Page) =>
    page.evaluate(() => {
      const sheet = document.querySelector(".sheet");
      const chain: HTMLElement[] = [];
      for (let el = sheet?.parentElement; el; el = el.parentElement) if (el.classList.contains("bench")) chain.unshift(el);
      if (chain.length < 2) return { nested: false };
      const [outer, typing] = [chain[0], chain[chain.length - 1]];
      let child: Element = typing;
      while (child.parentElement !== outer) child = child.parentElement!;
      const above = child.previousElementSibling;
      const gap = parseFloat(getComputedStyle(outer).rowGap);
      const space = above ? typing.getBoundingClientRect().top - above.getBoundingClientRect().bottom : NaN;
      return {
        nested: true,
        outerPads: parseFloat(getComputedStyle(outer).paddingTop) > 0,
        innerPadding: chain
          .slice(1)
          .map((el) => `${el.className}: ${getComputedStyle(el).paddingTop} ${getComputedStyle(el).paddingBottom}`)
          .filter((line) => !line.endsWith(": 0px 0px")),
        gap,
        oneGapBelow: Math.abs(space - gap) < 1,
      };
    });

  const pages: [string, (page: Page) => Promise<void>][] = [
    ["practice", async (page) => { await page.goto("/practice"); }],
    [
      "exam",
      async (page) => {
        await page.goto("/exam");
        await page.getByRole("button", { name: /^Start the \d+-minute test$/ }).click();
      },
    ],
  ];
  for (const [name, open] of pages) {
    for (const height of [900, 700]) {
      test(`${name} page, ${height}px high: only the outer bench pads; the typing bench sits one gap below`, async ({ page, pageErrors }) => {
        await page.setViewportSize({ width: 1280, height });
        await open(page);
        await expect(page.locator(".sheet").first()).toBeVisible();
        // Polled: the page may still swap its first markup out while it settles.
        await expect
          .poll(() => benches(page))
          .toEqual({ nested: true, outerPads: true, innerPadding: [], gap: height > 896 ? 16 : 8, oneGapBelow: true });
        expectNoErrors(pageErrors);
      });
    }
  }
});

test.describe("report tiles", () => {
  // The report's statistics row as the report draws it, with a long exam's figures: the widest a tile has to hold.
  const tiles: [string, string, string][] = [
    ["test", "exam · RSSB Hindi · 15 min", "Remington"],
    ["raw speed", "41", "keystrokes ÷ 5 / min"],
    ["words", "300/312", "correct / typed"],
    ["characters", "1800/40/2/15", "right · wrong · extra · missed"],
    ["consistency", "100%", "evenness of pace"],
    ["KDPH", "12,34,567", "keys per hour"],
    ["time", "900s", "1857 keystrokes"],
  ];
  const markup = `<section class="report card"><div class="report__stats">${tiles
    .map(([label, value, small], i) => `<div class="stat${i === 0 ? " stat--test" : ""}"><span>${label}</span><b class="tnum">${value}</b><small>${small}</small></div>`)
    .join("")}</div></section>`;

  for (const width of [1920, 1280, 1024, 900, 700, 480, 360]) {
    test(`at ${width}px every row of tiles is full and no figure wraps or spills`, async ({ page }) => {
      await page.setViewportSize({ width, height: 900 });
      await mount(page, `<div class="wrap">${markup}</div>`);
      const { grid, tiles } = await page.locator("#fixture .report__stats").evaluate((stats) => {
        const box = stats.getBoundingClientRect();
        return {
          grid: { left: box.left, right: box.right },
          tiles: [...stats.children].map((tile) => {
            const r = tile.getBoundingClientRect();
            const figure = tile.querySelector("b")!;
            return {
              label: tile.firstElementChild!.textContent!,
              test: tile.classList.contains("stat--test"),
              top: Math.round(r.top),
              left: r.left,
              right: r.right,
              lines: figure.getBoundingClientRect().height / parseFloat(getComputedStyle(figure).lineHeight),
              spills: figure.scrollWidth > figure.clientWidth || figure.getBoundingClientRect().right > r.right,
            };
          }),
        };
      });
      expect(tiles).toHaveLength(7);
      const rows = new Map<number, typeof tiles>();
      for (const tile of tiles) rows.set(tile.top, [...(rows.get(tile.top) ?? []), tile]);
      for (const row of rows.values()) {
        const labels = row.map((t) => t.label).join(", ");
        expect(Math.abs(row[0].left - grid.left), `row ${labels} starts at the left edge`).toBeLessThan(1);
        expect(Math.abs(row[row.length - 1].right - grid.right), `row ${labels} reaches the right edge`).toBeLessThan(1);
      }
      for (const tile of tiles.filter((t) => !t.test)) {
        expect(tile.lines, `${tile.label} on one line`).toBeLessThan(1.5);
        expect(tile.spills, `${tile.label} inside its tile`).toBe(false);
      }
    });
  }
});
