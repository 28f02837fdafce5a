// A word list is kept as plain text, words separated by white space.
export function listOf(text: string): readonly string[] {
  return Object.freeze(text.normalize("NFC").split(/\s+/).filter((w) => w.length > 0));
}
