// Start-up time of the desktop window: from asking WebKitWebDriver for a session (which starts
// the shell process) to the home page's first contentful paint in the window. Each run starts
// a fresh process on an empty profile of its own. Writes the figures as JSON to
// $ZENDRAVA_WINDOW_MEASURE.
import { writeFileSync } from "node:fs";
import { expect, test } from "vitest";
import { Driver, makeProfile } from "./driver";

const RUNS = Number(process.env.ZENDRAVA_STARTUP_RUNS ?? 7);

test("process start to first paint", async () => {
  const firstPaint: number[] = [];
  const domReady: number[] = [];
  for (let i = 0; i < RUNS; i++) {
    const driver = await Driver.start(makeProfile());
    try {
      const spawned = performance.timeOrigin + performance.now();
      const app = await driver.open();
      const page = await app.run(() => {
        const paint = performance.getEntriesByName("first-contentful-paint")[0];
        const nav = performance.getEntriesByType("navigation")[0] as PerformanceNavigationTiming | undefined;
        return { origin: performance.timeOrigin, paint: paint?.startTime ?? null, dom: nav?.domContentLoadedEventEnd ?? null };
      });
      expect(page.paint).not.toBeNull();
      firstPaint.push(page.origin + (page.paint ?? 0) - spawned);
      domReady.push(page.origin + (page.dom ?? 0) - spawned);
      await app.close();
    } finally {
      await driver.stop();
      driver.profile.remove();
    }
  }
  writeFileSync(String(process.env.ZENDRAVA_WINDOW_MEASURE), JSON.stringify({ firstPaint, domReady }));
});
