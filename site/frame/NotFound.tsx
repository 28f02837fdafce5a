import Link from "next/link";

/** What the page area shows for a path with no page. */
export function NotFound() {
  return (
    <div className="wrap page-head page-head--lost">
      <h1>This page slipped off the keyboard.</h1>
      <p>The link may be old. Practice is still where you left it.</p>
      <p>
        <Link href="/practice" className="btn btn--fill">
          Go to practice
        </Link>
      </p>
    </div>
  );
}
