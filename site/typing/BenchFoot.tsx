// The words around the typing sheet: the veil over an unfocused sheet, the sheet's accessible
// name and the line of keys under the bench.

interface SheetKind {
  split: boolean;
  exam: boolean;
  hindi: boolean;
}

const HINDI_VEIL = "Click here, or just start typing. Keep your computer on English; Zendrava does the Hindi.";

/** The text over the sheet while it does not have the focus. */
export function veilText({ compact, split, exam, hindi }: SheetKind & { compact: boolean }): string {
  if (compact) return "Click to try it";
  if (!split) return hindi ? HINDI_VEIL : "Click here, or just start typing.";
  if (exam) return "Click here, or just start typing. The clock starts on your first key.";
  return hindi ? HINDI_VEIL : "Click here, or just start typing. ";
}

/** The sheet's accessible name. */
export function sheetLabel({ split, exam, hindi }: SheetKind): string {
  if (!split) return `Typing test. Type the ${hindi ? "Hindi" : "English"} text shown.`;
  return exam ? "Exam typing test. Type the passage into the answer box." : "Typing test. Type the words from the top panel.";
}

export interface BenchFootProps {
  split: boolean;
  exam: boolean;
  noBackspace: boolean;
  /** Apple keyboards clear a word with ⌥, others with ctrl. */
  macAlt: boolean;
  layoutName: string;
}

/** The line of keys under the bench. */
export function BenchFoot({ split, exam, noBackspace, macAlt, layoutName }: BenchFootProps) {
  const backspaceOff = "Backspace is off: keep going after a slip";
  if (!split) {
    return (
      <p className="bench__foot fade-when-typing">
        <kbd className="cap">tab</kbd> restart ·{" "}
        {noBackspace ? (
          backspaceOff
        ) : (
          <>
            <kbd className="cap">⌫</kbd> undo a key · <kbd className="cap">{macAlt ? "⌥" : "ctrl"}</kbd>+
            <kbd className="cap">⌫</kbd> clear the word
          </>
        )}{" "}
        · Layout: {layoutName}
      </p>
    );
  }
  return (
    <p className="bench__foot fade-when-typing">
      {exam ? (
        <>
          Backspace works inside the current word only. <kbd className="cap">space</kbd> or <kbd className="cap">enter</kbd>{" "}
          locks it, as in the exam.
        </>
      ) : (
        <>
          {noBackspace ? (
            backspaceOff
          ) : (
            <>
              <kbd className="cap">⌫</kbd> undo a key
            </>
          )}{" "}
          · Hover a wavy word to see what it should be
        </>
      )}{" "}
      · <kbd className="cap">tab</kbd> restart
    </p>
  );
}
