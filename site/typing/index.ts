export { TypingTest, type TypingTestProps } from "./TypingTest";
export { ResultReport, type ResultReportProps } from "./ResultReport";
export { LineChart, type ChartMark, type ChartSeries, type LineChartProps } from "./LineChart";
export { FocusButton, useFocusMode, type FocusMode } from "./focusMode";
export { testLabel } from "./label";
export { isTimed, type Passage, type TestConfig, type TestPreset, type TestReport, type TestState } from "./types";
export { useLatest } from "./useLatest";
