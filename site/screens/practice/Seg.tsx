/** A row of buttons of which one is pressed: the practice page's segmented choices. */
export function Seg<T extends string | number>({
  label,
  options,
  value,
  onPick,
  title,
}: {
  label: string;
  options: readonly { value: T; text: string }[];
  value: T;
  onPick: (v: T) => void;
  title?: string;
}) {
  return (
    <div className="seg" role="group" aria-label={label} title={title}>
      {options.map((o) => (
        <button key={String(o.value)} type="button" aria-pressed={o.value === value} onClick={() => onPick(o.value)}>
          {o.text}
        </button>
      ))}
    </div>
  );
}
