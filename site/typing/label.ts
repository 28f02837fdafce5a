import { MATRA_SETS } from "@/content";
import type { TestConfig } from "./types";

/** The name of a kind of test; personal bests compare only results with the same label and layout. */
export function testLabel(config: TestConfig): string {
  if (config.kind === "exam" && config.preset) {
    return `exam · ${config.preset.short} · ${config.preset.minutes} min`;
  }
  const base = `${config.mode} ${config.limit} · ${config.source}`;
  const step = config.step ?? 0;
  switch (config.source) {
    case "lesson":
      return `${base} ${config.lesson + 1}`;
    case "path":
      return `${base} ${step + 1}`;
    case "matra":
      return `${base} ${MATRA_SETS[step]?.hindi ?? ""}`;
    default:
      return base;
  }
}
