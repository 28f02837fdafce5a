"use client";

import { Suspense, useMemo, useState } from "react";
import { useSearchParams } from "next/navigation";
import { TypingTest, useFocusMode, type Passage } from "@/typing";
import { IS_DESKTOP } from "@/screens/practice/ai";
import { EXAMS, examBySlug, type ExamProfile } from "@/exams";
import { chooserLines, startLabel } from "./examCopy";
import { examTestConfig } from "./examConfig";
import { requestExamPassage } from "./examPassage";

/** The three aids a learner may switch on; all start off, as in the exam hall. */
export interface ExamAids {
  showHints: boolean;
  showKeyboard: boolean;
  showErrors: boolean;
}

const NO_AIDS: ExamAids = { showHints: false, showKeyboard: false, showErrors: false };

const AID_LABELS: ReadonlyArray<[keyof ExamAids, string]> = [
  ["showHints", "Show key hints"],
  ["showKeyboard", "Show keyboard"],
  ["showErrors", "Mark my mistakes while typing"],
];

const FALLBACK_NOTE = "Couldn't get a fresh passage just now, so this test uses a built-in one.";

interface ChooserProps {
  exam: ExamProfile;
  aids: ExamAids;
  onChoose: (slug: string) => void;
  onAids: (aids: ExamAids) => void;
  onStart: () => void;
  /** Web edition only: ask for a newly written passage before the test. */
  fresh?: { on: boolean; set: (on: boolean) => void; loading: boolean };
}

function ExamChooser({ exam, aids, onChoose, onAids, onStart, fresh }: ChooserProps) {
  return (
    <div className="wrap wrap--narrow exam-chooser">
      <div className="seg" role="group" aria-label="Exam">
        {EXAMS.map((choice) => (
          <button
            key={choice.slug}
            type="button"
            aria-pressed={choice.slug === exam.slug}
            onClick={() => onChoose(choice.slug)}
          >
            {choice.short}
          </button>
        ))}
      </div>
      <section className="card" aria-labelledby="exam-name">
        <h2 id="exam-name">{exam.name}</h2>
        <p className="hi" lang="hi">
          {exam.hindiName}
        </p>
        <ul>
          {chooserLines(exam).map((line) => (
            <li key={line}>{line}</li>
          ))}
        </ul>
      </section>
      <div className="exam-aids">
        {AID_LABELS.map(([key, label]) => (
          <label key={key}>
            <input
              type="checkbox"
              checked={aids[key]}
              onChange={(event) => onAids({ ...aids, [key]: event.target.checked })}
            />{" "}
            {label}
          </label>
        ))}
        {fresh && (
          <label title="A new passage written by AI for every test, so you never memorise the text.">
            <input type="checkbox" checked={fresh.on} onChange={(event) => fresh.set(event.target.checked)} />{" "}
            Fresh AI-written passage
          </label>
        )}
      </div>
      <div>
        <button
          type="button"
          className="btn btn--fill"
          onClick={onStart}
          disabled={fresh?.loading}
          data-state={fresh?.loading ? "loading" : undefined}
        >
          {fresh?.loading ? "Writing a fresh passage…" : startLabel(exam)}
        </button>
      </div>
      <p className="muted">
        The clock starts on your first keystroke. Press <kbd className="cap">tab</kbd> to restart.
      </p>
    </div>
  );
}

function ExamMode() {
  const params = useSearchParams();
  // The preset is read once when the page opens; an unknown one keeps the first exam.
  const [slug, setSlug] = useState(() => examBySlug(params.get("preset"))?.slug ?? EXAMS[0].slug);
  const [aids, setAids] = useState<ExamAids>(NO_AIDS);
  const [running, setRunning] = useState(false);
  // Every start is a new test, even for the same exam.
  const [attempt, setAttempt] = useState(0);
  const focus = useFocusMode();
  // Web edition: a freshly written passage, the wait for it, and the note when it failed.
  const [fresh, setFresh] = useState(!IS_DESKTOP);
  const [loading, setLoading] = useState(false);
  const [passage, setPassage] = useState<Passage | null>(null);
  const [note, setNote] = useState<string | null>(null);

  const exam = examBySlug(slug) ?? EXAMS[0];
  const config = useMemo(() => ({ ...examTestConfig(exam), ...(passage ? { passage } : {}) }), [exam, passage]);

  const begin = () => {
    setAttempt((n) => n + 1);
    setRunning(true);
  };

  const start = () => {
    setPassage(null);
    setNote(null);
    if (IS_DESKTOP || !fresh) return begin();
    setLoading(true);
    requestExamPassage(exam.language)
      .then(setPassage, () => setNote(FALLBACK_NOTE))
      .finally(() => {
        setLoading(false);
        begin();
      });
  };

  if (!running) {
    return (
      <ExamChooser
        exam={exam}
        aids={aids}
        onChoose={setSlug}
        onAids={setAids}
        onStart={start}
        fresh={IS_DESKTOP ? undefined : { on: fresh, set: setFresh, loading }}
      />
    );
  }

  return (
    <div className="wrap bench">
      <div className="bench__bar fade-when-typing">
        <div className="practice-options">
          <button type="button" className="btn btn--sm" onClick={() => setRunning(false)}>
            ← Change exam
          </button>{" "}
          <span className="muted">
            {exam.name}
            {passage && " · fresh AI-written passage"}
          </span>
          {note && <span className="muted"> {note}</span>}
        </div>
      </div>
      <TypingTest
        key={attempt}
        config={config}
        showHints={aids.showHints}
        showKeyboard={aids.showKeyboard}
        showErrors={aids.showErrors}
        focus={focus}
      />
    </div>
  );
}

const noop = () => {};

/** Exam mode: choose an exam and its aids, then sit its timed passage. */
export function ExamClient() {
  return (
    // The query is only known in the browser; the page is pre-rendered with the first exam.
    <Suspense fallback={<ExamChooser exam={EXAMS[0]} aids={NO_AIDS} onChoose={noop} onAids={noop} onStart={noop} />}>
      <ExamMode />
    </Suspense>
  );
}
