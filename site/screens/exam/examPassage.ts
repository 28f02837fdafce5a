// The web edition's fresh exam passage, asked of its own server. The desktop build
// never calls it (IS_DESKTOP).
import type { Passage } from "@/typing";

/** A passage written for one exam language; throws on any failure or an unusable answer. */
export async function requestExamPassage(language: "Hindi" | "English"): Promise<Passage> {
  const res = await fetch("/api/ai/passage", {
    method: "POST",
    headers: { "Content-Type": "application/json" },
    body: JSON.stringify({ lang: language === "Hindi" ? "hi" : "en" }),
  });
  if (!res.ok) throw new Error(`passage request failed: ${res.status}`);
  const body: unknown = await res.json();
  const { title, text } = (body ?? {}) as { title?: unknown; text?: unknown };
  if (typeof title !== "string" || typeof text !== "string" || !text.trim()) throw new Error("no passage in the answer");
  return { title, text: text.trim() };
}
