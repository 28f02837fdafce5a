// The embedded site served as the window serves it: the home page with its scripts allowed by
// the policy, a foreign inline script refused, payload types and the path fallbacks.
import { expect, expectNoErrors, test } from "./fixtures";

test("the home page loads with its scripts allowed and no policy violation", async ({ page, pageErrors }) => {
  const response = await page.goto("/");
  expect(response?.status()).toBe(200);
  const headers = response!.headers();
  expect(headers["content-type"]).toBe("text/html");
  expect(headers["access-control-allow-origin"]).toBe("zendrava://localhost");
  expect(headers["content-security-policy"]).toMatch(/script-src 'self'( 'sha256-[A-Za-z0-9+/]{43}=')+;/);
  // The inline bootstrap of the router ran (allowed by its hash) and the page's chunks loaded.
  await expect.poll(() => page.evaluate(() => Array.isArray((self as unknown as { __next_f?: unknown }).__next_f))).toBe(true);
  await page.waitForLoadState("networkidle");
  const scripts = await page.evaluate(() =>
    performance.getEntriesByType("resource").filter((e) => (e as PerformanceResourceTiming).initiatorType === "script").length,
  );
  expect(scripts).toBeGreaterThan(0);
  expectNoErrors(pageErrors);
});

test("an inline script outside the hash list is refused", async ({ page, pageErrors }) => {
  await page.goto("/");
  const ran = await page.evaluate(async () => {
    const w = window as unknown as { __zvInjected?: boolean };
    const script = document.createElement("script");
    script.textContent = "window.__zvInjected = true;";
    document.body.append(script);
    await new Promise((resolve) => setTimeout(resolve, 100));
    return w.__zvInjected === true;
  });
  expect(ran).toBe(false);
  await expect.poll(() => pageErrors.csp.length).toBeGreaterThan(0);
  expect(pageErrors.csp[0]).toContain("script-src");
});

test("a route's payload comes back as plain text, a missing one as the home page", async ({ page }) => {
  await page.goto("/");
  const types = await page.evaluate(async () => {
    const typeOf = async (url: string) => (await fetch(url)).headers.get("content-type");
    return {
      payload: await typeOf("/index.txt?_rsc=1a2b"),
      tree: await typeOf("/__next._tree.txt"),
      missing: await typeOf("/no-such-route/index.txt?_rsc=1a2b"),
    };
  });
  expect(types).toEqual({ payload: "text/plain", tree: "text/plain", missing: "text/html" });
});

test("paths fall back to the page file and at last to the home page", async ({ request }) => {
  const home = await (await request.get("/index.html")).text();
  for (const path of ["/", "/index", "/?x=1#y", "/no/such/page", "/no-such-page/", "/a%00b"]) {
    const response = await request.get(path);
    expect(response.status(), path).toBe(200);
    expect(response.headers()["content-type"], path).toBe("text/html");
    expect(await response.text(), path).toBe(home);
  }
  const notFound = await request.get("/_not-found");
  expect(await notFound.text()).toBe(await (await request.get("/_not-found.html")).text());
  expect(await notFound.text()).not.toBe(home);
  const script = await request.get("/_next/static/chunks/does-not-exist.js");
  expect(script.headers()["content-type"]).toBe("text/html");
});
