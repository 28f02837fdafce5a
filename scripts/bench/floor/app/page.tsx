import { Ready } from "./Ready";

// One pre-rendered line and one client component that writes one IndexedDB record.
export default function Page() {
  return (
    <main>
      <p>floor</p>
      <Ready />
    </main>
  );
}
