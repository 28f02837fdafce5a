// The real-window suite: WebKitWebDriver drives the automation build of the desktop shell.
// Run through scripts/suites/window.sh, which provides the X display.
import { fileURLToPath } from "node:url";
import { defineConfig } from "vitest/config";

export default defineConfig({
  // Tests may use the site's own modules, which import each other by "@/".
  resolve: { alias: { "@": fileURLToPath(new URL("./", import.meta.url)) } },
  test: {
    // scripts/bench/startup.sh sets ZENDRAVA_WINDOW_MEASURE to run the measurements instead.
    include: [process.env.ZENDRAVA_WINDOW_MEASURE ? "window-tests/**/*.measure.ts" : "window-tests/**/*.test.ts"],
    environment: "node",
    // One window at a time: every window is centred on the same display.
    fileParallelism: false,
    testTimeout: 180_000,
    hookTimeout: 60_000,
  },
});
