import type { Layout } from "@/layouts";
import { LESSONS } from "./lessons";
import type { LessonOutput } from "./types";

/** The keys of lesson `index` (0 to 8) with what the layout types for each; keys that type nothing visible are left out. */
export function lessonOutputs(layout: Layout, index: number): LessonOutput[] {
  return (LESSONS[index]?.keys ?? []).flatMap((key) => {
    const out = layout.map[key];
    return out !== undefined && out.trim() !== "" ? [{ key, out }] : [];
  });
}
