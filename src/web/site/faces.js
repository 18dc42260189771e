// The faces the game draws with, by the name a control's design gives its face; each
// family's files at 400 and 700 are declared in varnok.css.
export const FACES = { sans: 'Varnok Sans', comic: 'Comic Relief' };
const WEIGHTS = [400, 700];

// Every face the page loads before it draws, each with how its failure is told.
export const FACE_LOADS = Object.values(FACES).flatMap((family) =>
  WEIGHTS.map((weight) => ({
    font: `${weight} 11px "${family}"`,
    what: `шрифт игры «${family}»${weight === 700 ? ' (полужирный)' : ''}`,
  })),
);
