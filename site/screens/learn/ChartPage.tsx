import Link from "next/link";
import { LAYOUTS } from "@/layouts";
import { CHART_TITLES, type ChartId } from "./guide";
import { LayoutGuide } from "./LayoutGuide";

/** One layout's key chart: a pre-rendered head and the guide. */
export function ChartPage({ id }: { id: ChartId }) {
  const layout = LAYOUTS[id];
  const title = CHART_TITLES[id];
  return (
    <div className="wrap">
      <header className="page-head">
        <nav className="crumbs" aria-label="Breadcrumb">
          <Link href="/learn">Learn</Link> <span aria-hidden="true">/</span> <span aria-current="page">{layout.short}</span>
        </nav>
        <h1>{title.heading}</h1>
        <p className="hi" lang="hi">
          {title.hindi}
        </p>
        <p>{layout.blurb}</p>
        <p>
          <Link href="/practice" className="btn btn--fill btn--sm">
            Practise {layout.short}
          </Link>
        </p>
      </header>
      <LayoutGuide id={id} />
    </div>
  );
}
