import { afterEach, describe, expect, it, vi } from "vitest";
import { requestExamPassage } from "./examPassage";

function answer(status: number, body: unknown) {
  const fetch = vi.fn(async () => new Response(JSON.stringify(body), { status }));
  vi.stubGlobal("fetch", fetch);
  return fetch;
}

afterEach(() => vi.unstubAllGlobals());

describe("fresh exam passage (web edition)", () => {
  it("asks for the exam's language and returns the passage", async () => {
    const fetch = answer(200, { title: "Rain", text: "  The rain came early.  " });
    await expect(requestExamPassage("Hindi")).resolves.toEqual({ title: "Rain", text: "The rain came early." });
    expect(fetch).toHaveBeenCalledWith("/api/ai/passage", expect.objectContaining({ method: "POST", body: '{"lang":"hi"}' }));
    answer(200, { title: "", text: "Words." });
    await expect(requestExamPassage("English")).resolves.toEqual({ title: "", text: "Words." });
  });

  it.each([
    ["a failed request", 500, { title: "x", text: "y" }],
    ["no text", 200, { title: "x", text: "   " }],
    ["a text that is not text", 200, { title: "x", text: 42 }],
    ["no object", 200, null],
  ])("fails on %s, so the test falls back to a built-in passage", async (_, status, body) => {
    answer(status, body);
    await expect(requestExamPassage("English")).rejects.toThrow();
  });
});
