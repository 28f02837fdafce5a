// Browser tests run on Debian's Chromium against the loopback test server, which answers with
// the desktop window's own code (same lookup, types and security policy).
import { defineConfig } from "@playwright/test";

const asRoot = typeof process.getuid === "function" && process.getuid() === 0;

export default defineConfig({
  testDir: "e2e",
  globalSetup: "./e2e/global-setup.ts",
  fullyParallel: true,
  workers: 4,
  forbidOnly: !!process.env.CI,
  retries: 0,
  timeout: 30_000,
  expect: { timeout: 5_000 },
  reporter: [["list"]],
  use: {
    // Set by the global set-up once the server has picked its port; workers inherit it.
    baseURL: process.env.ZV_BASE_URL,
    browserName: "chromium",
    headless: true,
    viewport: { width: 1280, height: 800 },
    launchOptions: {
      executablePath: process.env.CHROMIUM_PATH ?? "/usr/bin/chromium",
      args: [
        ...(asRoot ? ["--no-sandbox"] : []),
        "--disable-gpu",
        "--disable-background-networking",
        "--disable-component-update",
        "--disable-sync",
        "--no-first-run",
      ],
    },
    // Tracing records every test and slows timing-sensitive ones; turn it on with --trace on.
    trace: "off",
  },
});
