"use client";

import { useId, useState, type PointerEvent } from "react";
import {
  CHART_W,
  PAD_Y,
  PLOT_LEFT,
  PLOT_RIGHT,
  gridValues,
  hoverIndex,
  niceTop,
  polylinePoints,
  shownLabels,
  xAt,
  yAt,
} from "./chartGeometry";

export interface ChartSeries {
  name: string;
  /** "s1" or "s2". */
  cls: string;
  /** "var(--chart-1)" or "var(--chart-2)". */
  swatch: string;
  values: number[];
}

export interface ChartMark {
  i: number;
  label: string;
}

export interface LineChartProps {
  series: ChartSeries[];
  xLabels: string[];
  unit: string;
  marks?: ChartMark[];
  markName?: string;
  yMax?: number;
  height?: number;
  caption: string;
}

const round = (v: number | undefined) => Math.round(v ?? 0);

export function LineChart({ series, xLabels, unit, marks = [], markName, yMax, height = 220, caption }: LineChartProps) {
  const titleId = useId();
  const [hover, setHover] = useState<number | null>(null);
  const n = xLabels.length;
  const H = height;
  const top = yMax ?? niceTop(series.map((s) => s.values));
  const y = (v: number) => yAt(v, top, H);
  const head = caption.split(":")[0];

  const onMove = (e: PointerEvent<SVGSVGElement>) => {
    const box = e.currentTarget.getBoundingClientRect();
    if (box.width <= 0) return;
    setHover(hoverIndex((e.clientX - box.left) / box.width, n));
  };

  const first = series[0];
  const lastI = first ? first.values.length - 1 : -1;
  const markAt = hover === null ? undefined : marks.find((m) => m.i === hover);

  return (
    <figure className="chart-wrap">
      {series.length > 1 && (
        <div className="chart-legend" aria-hidden="true">
          {series.map((s) => (
            <span key={s.name}>
              <i style={{ background: s.swatch }} /> {s.name}
            </span>
          ))}
          {marks.length > 0 && markName && <span>× {markName}</span>}
        </div>
      )}
      <svg
        className="chart"
        viewBox={`0 0 ${CHART_W} ${H}`}
        role="img"
        aria-labelledby={titleId}
        onPointerMove={onMove}
        onPointerLeave={() => setHover(null)}
      >
        <title id={titleId}>{caption}</title>
        {gridValues(top).map((v, i) => (
          <g key={i}>
            <line className="grid" x1={PLOT_LEFT} x2={PLOT_RIGHT} y1={y(v)} y2={y(v)} />
            <text x={28} y={y(v) + 4} textAnchor="end">
              {v}
            </text>
          </g>
        ))}
        {shownLabels(n).map((i) => (
          <text key={i} x={xAt(i, n)} y={H - 4} textAnchor="middle">
            {xLabels[i]}
          </text>
        ))}
        {marks.length > 0 && (
          <g className="err">
            {marks.map((m) => (
              <g key={m.i} transform={`translate(${xAt(m.i, n)} 10)`}>
                <line x1={-3.5} y1={-3.5} x2={3.5} y2={3.5} />
                <line x1={-3.5} y1={3.5} x2={3.5} y2={-3.5} />
              </g>
            ))}
          </g>
        )}
        {series.map((s) => (
          <polyline key={s.name} className={s.cls} points={polylinePoints(s.values, n, top, H)} />
        ))}
        {first && lastI >= 0 && <circle className="dot1" cx={xAt(lastI, n)} cy={y(first.values[lastI])} r={4.5} />}
        {hover !== null && (
          <g>
            <line className="cross" x1={xAt(hover, n)} x2={xAt(hover, n)} y1={PAD_Y} y2={H - PAD_Y} />
            {series.map((s) => (
              <circle
                key={s.name}
                cx={xAt(hover, n)}
                cy={y(s.values[hover] ?? 0)}
                r={4.5}
                fill={s.swatch}
                stroke="var(--color-raised)"
                strokeWidth={2}
              />
            ))}
          </g>
        )}
        <rect x={0} y={0} width={CHART_W} height={H} fill="transparent" />
      </svg>
      {hover !== null && (
        <div
          className="chart-tip"
          style={{ left: `${(xAt(hover, n) / CHART_W) * 100}%`, top: `${(PAD_Y / H) * 100}%` }}
        >
          {xLabels[hover]} · {series.map((s) => `${s.name} ${round(s.values[hover])}`).join(" · ")} {unit}
          {markAt ? ` · ${markAt.label}` : ""}
        </div>
      )}
      <details className="table-view">
        <summary>Show as table</summary>
        <table className="data-table">
          <thead>
            <tr>
              <th scope="col">{head}</th>
              {series.map((s) => (
                <th scope="col" key={s.name}>
                  {s.name} ({unit})
                </th>
              ))}
            </tr>
          </thead>
          <tbody>
            {xLabels.map((label, i) => (
              <tr key={i}>
                <th scope="row">{label}</th>
                {series.map((s) => (
                  <td key={s.name} className="tnum">
                    {round(s.values[i])}
                  </td>
                ))}
              </tr>
            ))}
          </tbody>
        </table>
      </details>
    </figure>
  );
}
