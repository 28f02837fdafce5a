// The one guarded path to local storage. During the static export's prerender there is
// no window; storage can also be blocked or full. Any failure to read gives the setting's
// fallback, any failure to write reports false, and nothing here ever throws.

/** How a setting's value is kept as text in local storage. */
export interface StoredForm<T> {
  /** Text as stored to the raw value the parser checks; may throw on damaged text. */
  decode(text: string): unknown;
  encode(value: T): string;
}

/** Values stored as JSON (the usual form). */
export const JSON_FORM: StoredForm<unknown> = {
  decode: (text) => JSON.parse(text) as unknown,
  encode: (value) => JSON.stringify(value),
};

/** Values stored as plain text, for keys whose stored form has always been a bare string ("1", "12", "dark"). */
export function textForm<T>(encode: (value: T) => string = String): StoredForm<T> {
  return { decode: (text) => text, encode };
}

export interface SettingOptions<T> {
  /** The stored form; JSON unless given. */
  form?: StoredForm<T>;
  /** The window event announced when the value changes, which `useSetting` listens to. */
  event?: string;
}

/** One local-storage key with its fallback and its parser. */
export interface Setting<T> {
  readonly key: string;
  readonly fallback: T;
  readonly event?: string;
  /** The stored value; the fallback when storage fails or the value does not parse. */
  read(): T;
  /**
   * The value as last read, the same object each time: read again only after a write through
   * this setting or `invalidate` (its event, a change from another window). Views read this,
   * so rendering never touches storage.
   */
  readCached(): T;
  /** The next `readCached` reads storage again. */
  invalidate(): void;
  /** Stores the value over whatever is stored, damaged or not; false when storage refuses it. */
  write(value: T): boolean;
  /** Removes the key; false when storage refuses. */
  clear(): boolean;
  /**
   * Stores `change` of the current value (the fallback when the stored one is absent or
   * damaged). When storage cannot be read at all nothing is written, so a value that
   * cannot be seen is never overwritten with a guess. False when nothing was stored.
   */
  update(change: (current: T) => T): boolean;
}

function storage(): Storage | null {
  if (typeof window === "undefined") return null;
  try {
    return window.localStorage ?? null;
  } catch {
    return null;
  }
}

/**
 * Declares a setting. `parse` gets the decoded stored value (null when the key is absent)
 * and gives the value, or undefined when the stored value is not usable.
 */
export function defineSetting<T>(
  key: string,
  fallback: T,
  parse: (raw: unknown) => T | undefined,
  options: SettingOptions<T> = {},
): Setting<T> {
  const form = (options.form ?? JSON_FORM) as StoredForm<T>;

  const fromText = (text: string | null): T => {
    let raw: unknown = null;
    if (text !== null) {
      try {
        raw = form.decode(text);
      } catch {
        return fallback;
      }
    }
    const value = parse(raw);
    return value === undefined ? fallback : value;
  };

  let cached: { value: T } | null = null;

  const write = (value: T): boolean => {
    cached = null;
    const s = storage();
    if (!s) return false;
    try {
      s.setItem(key, form.encode(value));
      return true;
    } catch {
      return false;
    }
  };

  const read = (): T => {
    const s = storage();
    if (!s) return fallback;
    try {
      return fromText(s.getItem(key));
    } catch {
      return fallback;
    }
  };

  return {
    key,
    fallback,
    event: options.event,
    read,
    readCached() {
      cached ??= { value: read() };
      return cached.value;
    },
    invalidate() {
      cached = null;
    },
    write,
    clear() {
      cached = null;
      const s = storage();
      if (!s) return false;
      try {
        s.removeItem(key);
        return true;
      } catch {
        return false;
      }
    },
    update(change) {
      cached = null;
      const s = storage();
      if (!s) return false;
      let text: string | null;
      try {
        text = s.getItem(key);
      } catch {
        return false;
      }
      return write(change(fromText(text)));
    },
  };
}

/** A family of keys sharing a prefix, such as one per profile and layout: the setting of one suffix. */
export function settingFamily<T>(
  prefix: string,
  fallback: T,
  parse: (raw: unknown) => T | undefined,
  options: SettingOptions<T> = {},
): (suffix: string) => Setting<T> {
  // One setting per key, so that every view of a key shares what was last read.
  const members = new Map<string, Setting<T>>();
  return (suffix) => {
    let member = members.get(suffix);
    if (!member) {
      member = defineSetting(`${prefix}${suffix}`, fallback, parse, options);
      members.set(suffix, member);
    }
    return member;
  };
}

/** Announces a change to every view of the page. */
export function announce(eventName: string): void {
  if (typeof window === "undefined") return;
  try {
    window.dispatchEvent(new Event(eventName));
  } catch {
    // Nothing listens where events cannot be made.
  }
}
