// Every "zv:" key of local storage, declared once: its stored form, its fallback and its
// parser. Nothing else in the site names a key or touches local storage.
import {
  DEFAULT_PRACTICE,
  DEFAULT_WHEELS,
  readPracticeRecord,
  readView,
  readWheels,
  type PracticeConfig,
  type ScreenView,
  type TrainingWheels,
} from "./practice";
import { defineSetting, settingFamily, textForm } from "./setting";

/** Window events that announce a changed setting. */
export const PROFILE_EVENT = "zv:profile";
export const TARGET_EVENT = "zv:target";
export const AI_EVENT = "zv:aiwords";

const isPlainObject = (v: unknown): v is Record<string, unknown> => typeof v === "object" && v !== null && !Array.isArray(v);
const flag = (raw: unknown): boolean => raw === "1";
const flagText = textForm<boolean>((on) => (on ? "1" : "0"));

/** The active profile id, stored as a decimal string; anything but a positive whole number counts as none. */
export const ACTIVE_PROFILE = defineSetting<number | null>(
  "zv:activeProfile",
  null,
  (raw) => {
    if (typeof raw !== "string" || !/^\d+$/.test(raw)) return undefined;
    const id = Number(raw);
    return Number.isSafeInteger(id) && id > 0 ? id : undefined;
  },
  { form: textForm<number | null>(String), event: PROFILE_EVENT },
);

/** Target speeds by language, as JSON ({"hi":25,"en":30}); entries are checked by the reader. */
export const TARGET = defineSetting<Readonly<Record<string, unknown>>>(
  "zv:target",
  {},
  (raw) => (isPlainObject(raw) ? raw : undefined),
  { event: TARGET_EVENT },
);

/** The practice page's screen view, as JSON ("flow" or "split"). */
export const VIEW = defineSetting<ScreenView>("zv:view", "flow", readView);
/** The practice page's aids, as JSON. */
export const WHEELS = defineSetting<TrainingWheels>("zv:wheels", DEFAULT_WHEELS, readWheels);
/** What the practice page practises, as JSON. */
export const PRACTICE = defineSetting<PracticeConfig>("zv:practice", DEFAULT_PRACTICE, readPracticeRecord);

/** Focus mode, "1" on and "0" off. */
export const FOCUS = defineSetting<boolean>("zv:focus", false, flag, { form: flagText });

/** The typing text's scale factor as a decimal string ("1.15"); null when none is stored. */
export const TYPE_SCALE = defineSetting<number | null>(
  "zv:typeScale",
  null,
  (raw) => (typeof raw === "string" && raw.trim() !== "" && Number.isFinite(Number(raw)) ? Number(raw) : undefined),
  { form: textForm<number | null>(String) },
);

/** The colour theme as a bare string, "light" or "dark"; no key means it follows the system. */
export const THEME = defineSetting<"system" | "light" | "dark">(
  "zv:theme",
  "system",
  (raw) => (raw === "light" || raw === "dark" ? raw : undefined),
  { form: textForm() },
);

/**
 * The welcome dialog's done flag: "1" once finished, skipped or dismissed; anything else or
 * nothing means not yet. Storage that cannot be read counts as done (the fallback).
 */
export const ONBOARDED = defineSetting<boolean>("zv:onboarded", true, flag, { form: flagText });

/**
 * The key game's best times, "zv:keygame:<profile id>:<layout id>:<set index>" (profile id 0
 * without a profile), each the best average as a decimal integer string; lower is better.
 */
export const KEYGAME_BEST = settingFamily<number | null>(
  "zv:keygame:",
  null,
  (raw) => (typeof raw === "string" && /^\d+$/.test(raw) ? Number(raw) : undefined),
  { form: textForm<number | null>((ms) => String(Math.round(ms ?? 0))) },
);

/** The key game's best-time setting of one profile, layout and set. */
export function keyGameBest(profileId: number, layoutId: string, set: number) {
  return KEYGAME_BEST(`${profileId}:${layoutId}:${set}`);
}

/** The web edition's AI switch, "1" on and "0" off; never written by the desktop build. */
export const AI_ENABLED = defineSetting<boolean>("zv:ai", false, flag, { form: flagText });

/** The web edition's AI words, "zv:aiwords:<profile id>:<lang>", a JSON list of strings. */
export const AI_WORDS = settingFamily<string[]>(
  "zv:aiwords:",
  [],
  (raw) => (Array.isArray(raw) ? raw.filter((w): w is string => typeof w === "string") : raw === null ? [] : undefined),
  { event: AI_EVENT },
);

/**
 * When the web edition last asked for AI words, "zv:aiwords-at:<profile id>:<layout id>",
 * ms as a decimal string; 0 when absent. Damaged or unreadable counts as just now, so no request follows.
 */
export const AI_WORDS_AT = settingFamily<number>(
  "zv:aiwords-at:",
  Infinity,
  (raw) => {
    if (raw === null) return 0;
    const at = Number(raw);
    return Number.isFinite(at) ? at : undefined;
  },
  { form: textForm<number>(String) },
);
