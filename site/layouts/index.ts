export type {
  Chord,
  ComposeState,
  Composer,
  Encoder,
  KeyDef,
  KeyEventLike,
  KeyProgress,
  Lang,
  Layout,
  LayoutCells,
  LayoutId,
  LayoutMap,
  LayoutTable,
  Token,
} from "./types";
export { KEY_ROWS } from "./keys";
export { ALT_MARK, chordLabel, chordOf, tokenFromEvent } from "./tokens";
export { isConsonant, isMatra, isSign } from "./chars";
export { EMPTY, sameState } from "./state";
export { ALL_LAYOUTS, DEFAULT_LAYOUT, LAYOUTS } from "./layouts";
export { LAYOUT_LANG } from "./langs";
export { progress, run } from "./progress";
export { FINGER_NAMES, FINGER_OF, HOME_KEY, fingerSentence, fingersFor } from "./fingers";
export type { Finger, TokenFingers } from "./fingers";
export { DOTTED_CIRCLE, withDottedCircle } from "./dottedCircle";
