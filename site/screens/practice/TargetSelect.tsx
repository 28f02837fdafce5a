"use client";

import { TARGETS, setTarget } from "@/content";
import type { Lang } from "@/layouts";
import { useTarget } from "./hooks";

/** The target speed of a language, one option per selectable speed. */
export function TargetSelect({ lang }: { lang: Lang }) {
  const target = useTarget(lang);
  return (
    <label>
      <span className="visually-hidden">Target speed</span>
      <select aria-label="Target speed" value={target} onChange={(e) => setTarget(lang, Number(e.target.value))}>
        {TARGETS.map((t) => (
          <option key={t} value={t}>
            {t} wpm
          </option>
        ))}
      </select>
    </label>
  );
}
