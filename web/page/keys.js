// The input box's keys and changes, forwarded to the run. Key codes are the desktop's
// (Windows virtual-key codes); a key the run swallows is kept from the box.
//
// A key with a real key code goes to the run as it is, and the box's change after it.
// A phone's keyboard sends no such codes (its keydowns carry 229, or none come at all):
// there the box's text before and after each edit (beforeinput/input) tells what was
// typed, and the page hands it to the run as keystrokes: a Backspace step for each letter
// taken away, then each new letter as a key and a change of its own. So a letter the
// keyboard inserts, a word it composes, a deletion and a suggestion that replaces a word
// all reach the run as the keys that would have made them. Text that an input method is
// composing counts once it is committed, except where no physical keyboard is: a touch
// keyboard composes every word, and its letters count as they come.

// A paste or a drop, and any insertion longer than a word could be, reaches the run as
// one change, as a paste does in the desktop boxes (one keystroke, the last letter
// compared). Letter by letter, a pasted page would be converted once per letter.
const PASTES = new Set(['insertFromPaste', 'insertFromPasteAsQuotation', 'insertFromDrop', 'insertFromYank']);
const MOST_LETTERS = 64;

// Where there is no physical keyboard: a touch screen with nothing that hovers, or one
// that is the main pointer (a phone, a tablet held in the hand). Nothing that hovers alone
// is not enough: a machine with no pointing device at all has a keyboard.
export const TOUCH_QUERY = '(any-hover: none) and (any-pointer: coarse), (pointer: coarse)';

// `keys`: the run's key codes by the names key events give the keys (the module's
// layout.keys, from core::key).
export function keyCodeOf(event, keys) {
  return keys[event.key] ?? event.keyCode;
}

// The key code a keyboard sends with character `c` (a letter's is its capital's);
// `charKeys` (the module's layout.charKeys) gives the apostrophe's, and the code of a
// character that has no key of its own, never a code the run reads as a key.
export function keyCodeOfChar(c, charKeys) {
  const upper = c.toUpperCase();
  if ((upper.length === 1 && upper >= 'A' && upper <= 'Z') || (c >= '0' && c <= '9') || c === ' ') return upper.charCodeAt(0);
  if (c === "'") return charKeys.apostrophe;
  return charKeys.none;
}

// The hint and the skip as buttons, for a keyboard without F1 and PageDown: the buttons'
// ids and the names of the keys they stand for.
export const KEY_BUTTONS = [['cmdHint', 'F1'], ['cmdSkip', 'PageDown']];
// 提示 is pressed (aria-pressed) while the hint it turns on shows: the button and the label.
export const HINT_SHOWN = ['cmdHint', 'Label1'];

// `layout`: the module's layout, with the run's keys (keys), shift bits (shift) and the
// key codes of typed characters (charKeys).
export function wireInput(input, tutor, { keys, shift, charKeys }) {
  const doc = input.ownerDocument;
  const touch = doc.defaultView.matchMedia?.(TOUCH_QUERY);
  const lettersWhileComposing = () => Boolean(touch?.matches);
  let composing = false;
  let keyed = false;           // the last keydown went to the run: its input event is the change
  let known = input.value;     // the box's text as the run has it

  // Hands the run the change from `known` to the box's text as keystrokes. The run may set
  // the box's text itself (a word completed empties it): the letters after that go on
  // from there, and the box ends with the text the run has.
  const feed = (inputType = '') => {
    const before = known, after = input.value;
    let same = 0;
    while (same < before.length && same < after.length && before[same] === after[same]) ++same;
    if (PASTES.has(inputType) || after.length - same > MOST_LETTERS) {
      tutor.change(after);
      known = input.value;
      return;
    }
    let text = before, shown = after;
    // The run set the box's text: that also ends what an input method was composing.
    const setByRun = () => {
      if (input.value === shown) return false;
      text = shown = input.value;
      composing = false;
      return true;
    };
    for (let n = before.length; n > same; --n) {
      if (tutor.keyDown(keys.Backspace, 0, text) === 0 || setByRun()) break;
      text = text.slice(0, -1);
      tutor.change(text);
      if (setByRun()) break;
    }
    for (const c of after.slice(same)) {
      const swallowed = tutor.keyDown(keyCodeOfChar(c, charKeys), c !== c.toLowerCase() ? shift.shift : 0, text) === 0;
      if (setByRun() || swallowed) continue;
      text += c;
      tutor.change(text);
      setByRun();
    }
    if (input.value !== text) input.value = text;
    known = text;
  };

  input.addEventListener('keydown', (e) => {
    keyed = false;
    if (composing || e.isComposing || e.keyCode === 229) {
      if (!composing) known = input.value;
      return;
    }
    if (e.key === 'F1') e.preventDefault();   // the browser's own help must not open
    if (tutor.keyDown(keyCodeOf(e, keys), e.shiftKey ? shift.shift : 0, input.value) === 0) e.preventDefault();
    else keyed = true;
    known = input.value;
  });
  input.addEventListener('keyup', () => { keyed = false; });
  input.addEventListener('beforeinput', (e) => {
    // While a desktop input method composes, the run keeps the text from before it.
    if (keyed || ((composing || e.isComposing) && !lettersWhileComposing())) return;
    known = input.value;
  });
  input.addEventListener('compositionstart', () => {
    composing = true;
    known = input.value;
  });
  input.addEventListener('compositionend', () => {
    composing = false;
    feed();
  });
  input.addEventListener('input', (e) => {
    if (keyed) {
      keyed = false;
      tutor.change(input.value);
      known = input.value;
      return;
    }
    if ((composing || e.isComposing) && !lettersWhileComposing()) return;
    feed(e.inputType);
  });

  // The hint and the skip as buttons, for a keyboard without F1 and PageDown: the run's
  // own keys. A tap leaves the focus (and the on-screen keyboard) in the box.
  for (const [id, key] of KEY_BUTTONS) {
    const button = doc.getElementById(id);
    if (!button) continue;
    const code = keys[key];
    button.addEventListener('mousedown', (e) => e.preventDefault());
    button.addEventListener('click', () => {
      if (input.disabled) return;
      tutor.keyDown(code, 0, input.value);
      known = input.value;
      input.focus();
    });
  }

  // F1 outside the box (before a run, or with the focus elsewhere) is not the browser's.
  doc.addEventListener('keydown', (e) => {
    if (e.key === 'F1') e.preventDefault();
  });
}
