// @vitest-environment jsdom
import { act, renderHook, waitFor } from "@testing-library/react";
import { beforeEach, describe, expect, it, vi } from "vitest";
import type { ResultRecord } from "@/store";
import { usePractisedDays } from "./usePractisedDays";

const reads = vi.hoisted(() => new Map<number, { resolve: (rows: { ts: number }[]) => void; reject: (e: unknown) => void }[]>());

vi.mock("@/store", () => ({
  resultsOf: (profileId: number) =>
    new Promise<ResultRecord[]>((resolve, reject) => {
      const list = reads.get(profileId) ?? [];
      list.push({ resolve: resolve as (rows: { ts: number }[]) => void, reject });
      reads.set(profileId, list);
    }),
}));

const day = (d: number) => new Date(2026, 4, d, 12).getTime();
const answer = async (profileId: number, rows: { ts: number }[], which = -1) => {
  await act(async () => reads.get(profileId)!.at(which)!.resolve(rows));
};

describe("practised days of the active profile", () => {
  beforeEach(() => reads.clear());

  it("reads on start and on demand; a failed read gives no days", async () => {
    const { result } = renderHook(({ id }) => usePractisedDays(id), { initialProps: { id: 1 as number | undefined } });
    expect(result.current[0].size).toBe(0);
    await answer(1, [{ ts: day(3) }, { ts: day(3) + 1000 }, { ts: day(4) }]);
    expect([...result.current[0]]).toEqual(["2026-5-3", "2026-5-4"]);
    act(() => result.current[1]());
    await act(async () => reads.get(1)!.at(-1)!.reject(new Error("closed")));
    expect(result.current[0].size).toBe(0);
  });

  it("shows no days for a profile without an id and drops a read that lands after the profile changed", async () => {
    const { result, rerender } = renderHook(({ id }) => usePractisedDays(id), { initialProps: { id: 1 as number | undefined } });
    await answer(1, [{ ts: day(3) }]);
    expect(result.current[0].size).toBe(1);

    // A read for profile 1 is under way when the profile becomes an unsaved one.
    act(() => result.current[1]());
    rerender({ id: undefined });
    expect(result.current[0].size).toBe(0);
    await answer(1, [{ ts: day(3) }, { ts: day(4) }]);
    expect(result.current[0].size).toBe(0);

    // Profile 2's read answers before profile 1's older one; the older one changes nothing.
    rerender({ id: 1 });
    rerender({ id: 2 });
    await answer(2, [{ ts: day(9) }]);
    await answer(1, [{ ts: day(1) }]);
    await waitFor(() => expect([...result.current[0]]).toEqual(["2026-5-9"]));
  });
});
