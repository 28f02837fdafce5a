// Lint: Next's own rules, and the module boundaries of the site.
import { defineConfig, globalIgnores } from "eslint/config";
import nextVitals from "eslint-config-next/core-web-vitals";
import nextTs from "eslint-config-next/typescript";

// Modules used only through their index.
const MODULES = ["store", "settings", "exams", "layouts", "keyboard", "content", "typing"];
// Tests and their support files.
const TESTS = ["**/*.test.ts", "**/*.test.tsx", "**/*.bench.ts", "e2e/**", "window-tests/**", "store/testing.ts", "scripts/**"];

/** No import of another module's files: `@/store`, never `@/store/db` (nor `../store/db`). */
function indexOnly(own, allow = []) {
  return MODULES.filter((m) => m !== own).flatMap((m) => [
    {
      group: [`@/${m}/*`, ...allow.map((a) => `!${a}`)],
      message: `Import @/${m} through its index.`,
    },
    { group: [`../${m}/*`, `../../${m}/*`, ...allow.map((a) => `!${a}`)], message: `Import @/${m} through its index.` },
  ]);
}

const FRAMEWORK = [
  { group: ["react", "react/*", "react-dom", "react-dom/*"], message: "This module is plain TypeScript: no React." },
  { group: ["next", "next/*"], message: "This module is plain TypeScript: no Next." },
  { group: ["dexie", "dexie-react-hooks"], message: "Only site/store touches the database." },
];
const VIEWS = [
  { group: ["@/keyboard", "@/typing", "@/screens/*", "@/frame/*", "@/app/*"], message: "A pure module imports no view." },
];

/** One boundary rule per folder: index-only imports of other modules, plus what the folder may not use. */
function boundary(files, own, extra = [], { ignores = [], allowTypesOf = [] } = {}) {
  const paths = allowTypesOf.map((name) => ({ name, allowTypeImports: true, message: `Only types of ${name} here.` }));
  return {
    files,
    ignores: [...TESTS, ...ignores],
    rules: {
      "@typescript-eslint/no-restricted-imports": ["error", { paths, patterns: [...indexOnly(own), ...extra] }],
    },
  };
}

export default defineConfig([
  ...nextVitals,
  ...nextTs,
  globalIgnores([".next/**", "out/**", "node_modules/**", "test-results/**", "playwright-report/**", "next-env.d.ts"]),
  // `const { id: _old, ...rest } = row` is how a field is left out of a copy; a leading _ marks a value kept unused on purpose.
  { rules: { "@typescript-eslint/no-unused-vars": ["error", { ignoreRestSiblings: true, argsIgnorePattern: "^_", varsIgnorePattern: "^_" }] } },

  // Everywhere outside a module: its index only.
  boundary(["**/*.{ts,tsx}"], null, [], {
    ignores: MODULES.map((m) => `${m}/**`),
  }),
  // Pure modules: no React, Next or Dexie, no views; the store's types are allowed.
  boundary(["layouts/**/*.{ts,tsx}"], "layouts", [...FRAMEWORK, ...VIEWS, { group: ["@/*", "!@/layouts"], message: "The layout engine stands alone." }]),
  boundary(["content/**/*.{ts,tsx}"], "content", [...FRAMEWORK, ...VIEWS], { allowTypesOf: ["@/store"] }),
  boundary(["exams/**/*.{ts,tsx}"], "exams", [...FRAMEWORK, ...VIEWS], { allowTypesOf: ["@/store"] }),
  boundary(["settings/**/*.{ts,tsx}"], "settings", [...FRAMEWORK, ...VIEWS, { group: ["@/store", "@/content"], message: "Settings stand below the store and the generators." }], {
    ignores: ["settings/useSetting.ts"],
  }),
  boundary(["settings/useSetting.ts"], "settings", [{ group: ["next", "next/*", "dexie", "dexie-react-hooks"], message: "The settings hook uses React only." }]),
  // Modules that may use React.
  boundary(["keyboard/**/*.{ts,tsx}"], "keyboard", [{ group: ["dexie", "dexie-react-hooks", "@/store", "@/typing"], message: "The keyboard draws a layout; it reads no store." }]),
  boundary(["store/**/*.{ts,tsx}"], "store", [...VIEWS]),
  boundary(["typing/**/*.{ts,tsx}"], "typing", [{ group: ["dexie", "dexie-react-hooks"], message: "Only site/store touches the database." }]),

  // Tests may seed the database through the store's test support.
  {
    files: TESTS,
    rules: {
      "@typescript-eslint/no-restricted-imports": [
        "error",
        { patterns: MODULES.filter((m) => m !== "store").map((m) => ({ group: [`@/${m}/*`], message: `Import @/${m} through its index.` })) },
      ],
    },
  },

  // Local storage only through site/settings, Dexie only inside site/store.
  {
    files: ["**/*.{ts,tsx}"],
    ignores: ["settings/**", ...TESTS],
    rules: {
      "no-restricted-globals": ["error", { name: "localStorage", message: "Use a setting of @/settings." }],
      "no-restricted-properties": ["error", { object: "window", property: "localStorage", message: "Use a setting of @/settings." }],
    },
  },
  {
    files: ["**/*.{ts,tsx}"],
    ignores: ["store/**", ...TESTS],
    rules: {
      "no-restricted-imports": ["error", { paths: ["dexie", "dexie-react-hooks"].map((name) => ({ name, message: "Only site/store touches the database." })) }],
    },
  },
]);
