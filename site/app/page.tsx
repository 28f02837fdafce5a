import Link from "next/link";

export default function Home() {
  return (
    <div className="wrap page-head">
      <h1>Zendrava</h1>
      <p>Hindi and English typing practice for Rajasthan exams.</p>
      <p>
        <Link href="/exam?preset=rssb-ldc-typing-test" className="btn btn--fill">
          Start exam mode
        </Link>{" "}
        <Link href="/exams" className="link-arrow">
          Rajasthan exams
        </Link>
      </p>
    </div>
  );
}
