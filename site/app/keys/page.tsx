import type { Metadata } from "next";
import { pageMetadata } from "@/frame/siteMetadata";
import { KeyGame } from "@/screens/learn/KeyGame";

export const metadata: Metadata = pageMetadata({
  title: "Find the key: Hindi and English keyboard reaction game",
  description:
    "A quick game for beginners: a letter appears, press its key without looking down. Learn Remington, InScript or QWERTY key positions and see which keys your fingers already know. कुंजी खोजो खेल।",
  path: "/keys",
});

export default function KeysPage() {
  return (
    <div className="wrap" style={{ paddingBottom: "var(--space-2xl)" }}>
      <header className="page-head">
        <h1>Find the key</h1>
        <p>Learn where every letter lives. Fast keys are ones your fingers know; slow keys are the next ones to practise.</p>
      </header>
      <KeyGame />
    </div>
  );
}
