import { useCallback, useEffect, useRef, useState } from "react";
import { resultsOf } from "@/store";
import { practisedDays } from "./streak";

const NO_DAYS: ReadonlySet<string> = new Set();

/** The practised days of a profile, read when the profile changes and on demand; a stale read is dropped. */
export function usePractisedDays(profileId: number | undefined): [ReadonlySet<string>, () => void] {
  const [days, setDays] = useState<ReadonlySet<string>>(NO_DAYS);
  const ticket = useRef(0);
  const read = useCallback(() => {
    const mine = ++ticket.current;
    if (profileId === undefined) {
      // An unsaved profile has no days: never show the previous profile's.
      setDays(NO_DAYS);
      return;
    }
    resultsOf(profileId).then(
      (rows) => {
        if (mine === ticket.current) setDays(practisedDays(rows));
      },
      () => {
        if (mine === ticket.current) setDays(NO_DAYS);
      },
    );
  }, [profileId]);
  useEffect(() => {
    read();
    return () => {
      ticket.current++;
    };
  }, [read]);
  return [days, read];
}

