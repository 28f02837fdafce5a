// Shared fixtures for browser tests. `pageErrors` collects what a clean page must not show:
// console errors, content-security-policy violations and uncaught exceptions. Every test is a
// learner who has seen the welcome dialog unless it asks for `welcome`.
import { test as base, expect } from "@playwright/test";

export type PageErrors = {
  console: string[];
  csp: string[];
  page: string[];
};

export const test = base.extend<{ pageErrors: PageErrors; welcome: boolean; welcomeSeen: void }>({
  // A learner who has met the welcome dialog before; `test.use({ welcome: true })` starts as a
  // new learner instead, for whom the dialog opens over the first page.
  welcome: [false, { option: true }],
  welcomeSeen: [
    async ({ page, welcome }, provide) => {
      if (!welcome)
        await page.addInitScript(() => {
          try {
            localStorage.setItem("zv:onboarded", "1");
          } catch {
            // a test that takes storage away meets no dialog either: an unreadable flag counts as done
          }
        });
      await provide();
    },
    { auto: true },
  ],
  baseURL: async ({ baseURL }, provide) => {
    await provide(process.env.ZV_BASE_URL ?? baseURL);
  },
  pageErrors: [
    async ({ page }, provide) => {
      const errors: PageErrors = { console: [], csp: [], page: [] };
      page.on("console", (message) => {
        if (message.type() === "error") errors.console.push(message.text());
      });
      page.on("pageerror", (error) => errors.page.push(String(error)));
      await page.exposeFunction("__zvReportCsp", (text: string) => errors.csp.push(text));
      await page.addInitScript(() => {
        document.addEventListener("securitypolicyviolation", (event) => {
          const report = (window as unknown as { __zvReportCsp?: (t: string) => void }).__zvReportCsp;
          report?.(`${event.effectiveDirective} blocked ${event.blockedURI || "inline"} (${event.sourceFile}:${event.lineNumber})`);
        });
      });
      await provide(errors);
    },
    { auto: true },
  ],
});

/** Fails with every collected error listed when the page showed any. */
export function expectNoErrors(errors: PageErrors): void {
  expect(errors.csp, "content-security-policy violations").toEqual([]);
  expect(errors.page, "uncaught page errors").toEqual([]);
  expect(errors.console, "console errors").toEqual([]);
}

export { expect };
