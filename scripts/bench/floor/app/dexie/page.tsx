import { DexieReady } from "./DexieReady";

// The same page with the write made through Dexie.
export default function Page() {
  return (
    <main>
      <p>floor</p>
      <DexieReady />
    </main>
  );
}
