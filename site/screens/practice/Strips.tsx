import { LESSONS, MATRA_SETS, lessonOutputs, specialSets } from "@/content";
import { chordLabel, withDottedCircle, type Layout } from "@/layouts";
import type { PracticeConfig } from "./settings";

/** The choices inside a practice source: special key sets, matra drills or lessons. */
export function Strips({
  layout,
  config,
  effective,
  specialIndex,
  altLabel,
  onChoose,
}: {
  layout: Layout;
  config: PracticeConfig;
  effective: string;
  specialIndex: number;
  altLabel: string;
  onChoose: (p: Partial<PracticeConfig>) => void;
}) {
  const hindi = layout.lang === "hi";
  if (effective === "special") {
    const sets = specialSets(layout);
    const set = sets[specialIndex];
    return (
      <div className="fade-when-typing">
        <div className="lesson-strip" role="group" aria-label="Special key sets">
          {sets.map((s, i) => (
            <button key={i} type="button" aria-pressed={i === specialIndex} onClick={() => onChoose({ special: i })}>
              {s.hindi ? (
                <span className="hi" lang="hi">
                  {s.hindi}
                </span>
              ) : (
                s.name
              )}
            </button>
          ))}
        </div>
        {set && (
          <>
            <div className="special-chart" lang={layout.lang}>
              {set.items.map((item, i) => (
                <span key={i} className="special-chip">
                  <b>{withDottedCircle(item.text)}</b>{" "}
                  {item.keys.map((k, j) => (
                    <kbd key={j} className="cap">
                      {chordLabel(k, altLabel)}
                    </kbd>
                  ))}
                </span>
              ))}
            </div>
            <p className="lesson-note">
              {set.note}
              {hindi ? " RSSB says its Hindi passages need no Alt codes, so these keys are all you need." : ""}
            </p>
          </>
        )}
      </div>
    );
  }
  if (effective === "matra") {
    const chosen = config.matra ?? 0;
    return (
      <div className="fade-when-typing">
        <div className="lesson-strip" role="group" aria-label="Matra drills">
          {MATRA_SETS.map((m, i) => (
            <button key={i} type="button" aria-pressed={i === chosen} onClick={() => onChoose({ matra: i })}>
              <span className="hi" lang="hi">
                {m.hindi}
              </span>
            </button>
          ))}
        </div>
        <p className="lesson-note">{MATRA_SETS[chosen]?.note}</p>
      </div>
    );
  }
  if (config.source === "lesson") {
    const lesson = LESSONS[config.lesson];
    return (
      <div className="fade-when-typing">
        <div className="lesson-strip" role="group" aria-label="Lessons">
          {LESSONS.map((l, i) => (
            <button key={i} type="button" aria-pressed={i === config.lesson} onClick={() => onChoose({ lesson: i })}>
              {i + 1}. {l.name}
            </button>
          ))}
        </div>
        <p className="lesson-note">
          {lesson?.sentences ? (
            "Whole sentences with every key."
          ) : (
            <>
              New keys:{" "}
              {lessonOutputs(layout, config.lesson)
                .filter((o) => Array.from(o.out).length <= 3)
                .slice(0, 14)
                .map((o) => (
                  <span key={o.key}>
                    <span lang={layout.lang}>{o.out}</span> <kbd className="cap">{chordLabel(o.key, altLabel)}</kbd>{" "}
                  </span>
                ))}
            </>
          )}
        </p>
      </div>
    );
  }
  return null;
}
