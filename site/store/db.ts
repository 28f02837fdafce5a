import { Dexie, type EntityTable } from "dexie";
import type { KeyStat, ProfileRecord, ResultRecord } from "./types";

export type ZendravaDB = Dexie & {
  profiles: EntityTable<ProfileRecord, "id">;
  results: EntityTable<ResultRecord, "id">;
  keystats: EntityTable<KeyStat, "id">;
};

// Declaring opens nothing: the first query opens the database, so the static prerender never touches storage.
export const db = new Dexie("zendrava") as ZendravaDB;

db.version(1).stores({
  profiles: "++id, name",
  results: "++id, profileId, ts, [profileId+ts]",
  keystats: "id, profileId, [profileId+layout]",
});

// Version 2 only adds an index, so a saved test finds its previous best among the results of
// its own label and layout instead of reading every result of the profile. Rows stay as they are.
db.version(2).stores({
  results: "++id, profileId, ts, [profileId+ts], [profileId+layout+test]",
});
