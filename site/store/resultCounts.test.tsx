// @vitest-environment jsdom
import "fake-indexeddb/auto";
import { cleanup, renderHook, waitFor } from "@testing-library/react";
import { afterEach, beforeEach, expect, it } from "vitest";
import { importProfile } from "./backup";
import { deleteProfile } from "./profiles";
import { useResultCounts } from "./queries";
import { saveResult } from "./saveResult";
import { db, resetStore, sampleResult } from "./testing";

beforeEach(resetStore);
afterEach(cleanup);

it("counts each profile's results and follows restores, saved tests and deletions", async () => {
  await db.profiles.bulkAdd([
    { name: "Asha", exam: "general", layout: "remington", createdAt: 1 },
    { name: "Ravi", exam: "general", layout: "remington", createdAt: 1 },
  ]);
  await saveResult(sampleResult({ profileId: 1 }), {});
  const { result } = renderHook(() => useResultCounts());
  await waitFor(() => expect(result.current).toEqual(new Map([[1, 1], [2, 0]])));

  // A restore adds a profile together with its results: the new profile is counted at once.
  const results = [sampleResult(), sampleResult({ ts: 2 })];
  const id = await importProfile({ app: "zendrava", profile: { name: "Mina", exam: "general", layout: "remington", createdAt: 1 }, results, keystats: [] });
  await waitFor(() => expect(result.current).toEqual(new Map([[1, 1], [2, 0], [id, 2]])));

  await saveResult(sampleResult({ profileId: 2 }), {});
  await waitFor(() => expect(result.current?.get(2)).toBe(1));
  await deleteProfile(1);
  await waitFor(() => expect(result.current).toEqual(new Map([[2, 1], [id, 2]])));
});
