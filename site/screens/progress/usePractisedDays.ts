import { useCallback, useEffect, useRef, useState } from "react";
import { resultsOf } from "@/store";
import { practisedDays } from "./streak";

const NO_DAYS: ReadonlySet<string> = new Set();

/** The practised days of a profile, read when the profile changes and on demand; a stale read is dropped. */
export function usePractisedDays(profileId: number | undefined): [ReadonlySet<string>, () => void] {
  // The days are kept with the profile they were read for: another profile (or an unsaved one,
  // which has no days) never shows them.
  const [read, setRead] = useState<{ profileId: number; days: ReadonlySet<string> } | null>(null);
  const ticket = useRef(0);
  const reread = useCallback(() => {
    const mine = ++ticket.current;
    if (profileId === undefined) return;
    resultsOf(profileId).then(
      (rows) => {
        if (mine === ticket.current) setRead({ profileId, days: practisedDays(rows) });
      },
      () => {
        if (mine === ticket.current) setRead({ profileId, days: NO_DAYS });
      },
    );
  }, [profileId]);
  useEffect(() => {
    const tickets = ticket;
    reread();
    return () => {
      tickets.current++;
    };
  }, [reread]);
  const days = read !== null && read.profileId === profileId ? read.days : NO_DAYS;
  return [days, reread];
}
