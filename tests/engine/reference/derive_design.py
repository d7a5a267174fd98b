#!/usr/bin/env python3
"""Independent derivation of the expected values of the whole-design tests.

Each quantity is formed in double precision from the 32-bit values of the
quantities it reads and rounded to 32 bits before the next step reads it,
exactly as the design procedure prescribes. Prints the stored values (as the
double that the 32-bit value equals) and the label texts under a point
separator. Run: python3 derive_design.py
"""
import math
import struct


def f32(x):
    return struct.unpack('f', struct.pack('f', x))[0]


def floor32(x):
    return float(math.floor(x))


def round_tenths(x):
    n = floor32(f32(x * f32(100.0)))
    t = f32(floor32(f32(n / 10.0)) * 10.0)
    d = f32(n - t)
    q = f32(t / 10.0)
    if d > 5:
        q = f32(q + 1.0)
    return f32(q / 10.0)


def cut_thousandths(x):
    c = floor32(f32(x * 1000.0))
    return f32(c / 1000.0)


def text(v):
    """Seven significant digits, trailing zeros dropped, point separator."""
    if v == 0:
        return '0'
    s = '%.6e' % v
    mant, exp = s.split('e')
    exp = int(exp)
    neg = mant.startswith('-')
    digits = mant.lstrip('-').replace('.', '').rstrip('0') or '0'
    if exp >= 7 or exp < -4:
        body = digits[0] + ('.' + digits[1:] if len(digits) > 1 else '') + 'E%+03d' % exp
    elif exp >= 0:
        ip = digits[:exp + 1].ljust(exp + 1, '0')
        fp = digits[exp + 1:]
        body = ip + ('.' + fp if fp else '')
    else:
        body = '0.' + '0' * (-exp - 1) + digits
    return ('-' if neg else '') + body


def tenths(v):
    return text(round_tenths(v))


def ten_thousandths(v):
    return text(f32(round_tenths(f32(v * 1000.0)) / 1000.0))


def design(core):
    r = {}
    # Typed values.
    Iam, Ia0, IaPrime = f32(200), f32(20), f32(110)
    I1, I2, U1, U2 = f32(150), f32(160), f32(100), f32(200)
    Uamin, Ua0, Ntubes, PaMax = f32(50), f32(250), 1, f32(12)
    Fn, Db, Rn1, Rn2 = f32(50), f32(3), f32(8), f32(16)
    Ue, Ie2, Ie1 = f32(250), f32(10), f32(5)
    S, Sw, Lw, Kfill = core

    # Stage.
    UaSwing = f32(Ua0 - Uamin)
    Pac = f32(Iam * UaSwing / 2000.0)
    IaDC = f32((2.0 * Ia0 + Iam) / 4.0)
    IamA = f32(Iam / 1000.0)
    Ra = f32(UaSwing / IamA)
    Raa = f32(Ra * 4.0)
    Ri = f32((U2 - U1) * 1000.0 / (I2 - I1))
    Ri = f32(Ri / Ntubes)
    Xi = f32(UaSwing / Ua0)
    IeAvg = f32((2.0 * Ie1 + Ie2) / 6.0)
    PeAvg = f32(IeAvg * Ue / 1000.0)
    if Xi < f32(0.637):
        Pa = f32(IamA * Ua0 / math.pi - IamA * UaSwing / 4.0)
    else:
        Pa = f32(Ua0 * Ua0 / (Ra * (math.pi ** 2)))
    Pa = round_tenths(Pa)
    r.update(UaSwing=UaSwing, IaDC=IaDC, Xi=Xi, IeAvg=IeAvg, PeAvg=PeAvg, Pa=Pa)

    # First pass.
    Ra = f32(Ra / Ntubes)
    Raa = f32(Raa / Ntubes)
    Pac = f32(Ntubes * Pac)
    Eta = f32(0.85) if 10 <= Pac < 30 else None
    Pout = f32(Eta * Pac)
    Kh = f32(abs((Iam - 2.0 * IaPrime) / (2.0 * (Iam + IaPrime))) * 100.0)
    I0 = f32((Iam / 1000.0) / math.pi)
    Pcons = f32(2.0 * Ua0 * I0)
    Pcons = f32(Ntubes * Pcons)
    Ntrans1 = f32(math.sqrt(Rn1 / (Eta * Raa)))
    Ntrans2 = f32(math.sqrt(Rn2 / (Eta * Raa)))
    r1half = f32((1.0 - Eta) * (Ra * 0.586))
    r1 = f32(r1half + r1half)
    r2a = f32(((1.0 - Eta) / Eta) * (Rn1 * 0.414))
    r2b = f32(((1.0 - Eta) / Eta) * (Rn2 * 0.414))
    Reg = f32((Ra - r1half) * (r1half + Ri) / (Ri + Ra))
    M2 = f32(10.0 ** (Db / 20.0))
    M2 = f32(M2 * M2)
    FnK = f32(Fn * math.sqrt(M2 - 1.0))
    L1 = f32((4.0 * Reg) / (2.0 * math.pi * FnK))
    ScReq = f32(Pout / Fn * 15.0)
    Bmax = f32(6000) if 10 <= Pout < 30 else None
    r.update(Ra=Ra, Raa=Raa, Pac=Pac, Eta=Eta, Pout=Pout, Kh=Kh, I0=I0, Pcons=Pcons,
             Ntrans1=Ntrans1, Ntrans2=Ntrans2, r1half=r1half, r1=r1, r2a=r2a, r2b=r2b,
             Reg=Reg, M2=M2, FnK=FnK, L1=L1, ScReq=ScReq, Bmax=Bmax)
    labels = dict(Label6=tenths(Ra), Label14=tenths(Ri), Text6=text(Eta), Label2=tenths(Pout),
                  Label10=tenths(Kh), Label8=text(Pa), Label12=tenths(Pcons),
                  Label56=tenths(PeAvg), Label40=ten_thousandths(Ntrans1),
                  Label48=ten_thousandths(Ntrans2), Label42=tenths(r1),
                  Label44=ten_thousandths(r2a), Label49=ten_thousandths(r2b),
                  Label25=tenths(Reg), Label17=tenths(L1), Label19=tenths(ScReq),
                  Text7=text(Bmax))

    # Core check.
    CoreK1 = f32((Eta + 0.707) * 42100.0 / (S * Fn))
    CoreK2 = f32(math.sqrt(Lw * Pout / ((1.0 - Eta) * Sw * Kfill)))
    Bcore = f32(CoreK2 * CoreK1)
    notice = Bmax < Bcore
    E1 = f32(math.sqrt(Rn1 * Pout) / Ntrans1 * (1.0 + r2a / Rn1))
    W1 = f32(E1 * 1e8 / (Fn * 4.44 * Bmax * S))
    W1half = f32(W1 / 2.0)
    r.update(Kfill=Kfill, CoreK1=CoreK1, CoreK2=CoreK2, E1=E1, W1=W1, W1half=W1half)
    labels.update(Label46=tenths(E1), Text5=tenths(W1half))
    r['notice'] = notice

    def windings(W1, W1half):
        out = {}
        W2a = f32(Ntrans1 * W1)
        lab = dict(Label32=tenths(W2a))
        W2a = round_tenths(W2a)
        W2 = f32(Ntrans2 * W1)
        W2b = f32(W2 - W2a)
        D1 = f32(math.sqrt(Lw * 0.000223 * W1 / r1))
        D2a = f32(math.sqrt(Lw * 0.000223 * W2a / r2a))
        D2b = f32(math.sqrt(Lw * 0.000223 * W2 / r2b))
        Bc = f32((Eta + 0.707) * 13200000.0 * math.sqrt(Ra * Pout) / (S * Fn * W1half))
        out.update(W2a=W2a, W2=W2, W2b=W2b, D1=D1, D2a=D2a, D2b=D2b, Bcore=Bc)
        lab.update(Label51=tenths(W2b), Label36=text(cut_thousandths(D1)),
                   Label38=text(cut_thousandths(D2a)), Label53=text(cut_thousandths(D2b)),
                   Label35=tenths(Bc))
        return out, lab

    out, lab = windings(W1, W1half)
    r.update(out)
    labels.update(lab)

    # Lower recalculation with the turns box unchanged: the shown half turns.
    W1half_box = round_tenths(W1half)
    W1_box = f32(W1half_box + W1half_box)
    out2, lab2 = windings(W1_box, W1half_box)

    # Upper recalculation with Eta typed as 0.9.
    Eta9 = f32(0.9)
    Pout9 = f32(Pac * Eta9)
    N1 = f32(math.sqrt(Rn1 / (Raa * Eta9)))
    N2 = f32(math.sqrt(Rn2 / (Raa * Eta9)))
    r1h9 = f32((1.0 - Eta9) * (Ra * 0.586))
    r19 = f32(r1h9 + r1h9)
    r2a9 = f32(((1.0 - Eta9) / Eta9) * (Rn1 * 0.414))
    r2b9 = f32(((1.0 - Eta9) / Eta9) * (Rn2 * 0.414))
    Reg9 = f32((Ri + r1h9) * (Ra - r1h9) / (Ri + Ra))
    L19 = f32((4.0 * Reg9) / (2.0 * math.pi * FnK))
    recalc = dict(Label2=tenths(Pout9), Label40=ten_thousandths(N1), Label48=ten_thousandths(N2),
                  Label42=tenths(r19), Label44=ten_thousandths(r2a9),
                  Label49=ten_thousandths(r2b9), Label25=tenths(Reg9), Label17=tenths(L19))
    return r, labels, (out2, lab2), recalc


REPORT_LABELS = [
    'Iam (mA) - ', 'Ia0 (mA) - ', "I'a (mA) - ", 'Постоянная составляющая анодного тока (мА) -',
    'Коэффициент использования анодного напряжения - ', 'Ua0 (V) - ', 'Uamin (V) -', 'Fn (Hz) - ',
    'Количество ламп в плече -', 'Ослабление усиления на Fn (дБ)-', 'Сопротивления нагрузки (Ом)-',
    'Raa (Om) -', 'Внутреннее сопротивление одного плеча (Ом) -', 'Выходная мощность (Вт) -',
    'Потребляемая мощность без учёта экранных сеток и накала (Вт) -',
    'Средняя мощность, рассеиваемая экранной сеткой (Вт) -',
    'Мощность, рассеиваемая анодом одной лампы (Вт) -',
    'Ток в общем проводе без учёта тока экранных сеток (мА) -', 'КПД - ', 'Коэффициент гармоник (%) -',
    'Сопротивление эквивалентного генератора (Ом) -', 'Трансформатор',
    'Допустимая индукция в сердечнике (Гс) -', 'Коэффициент частотных искажений -',
    'Требуемая индуктивность первичной обмотки (Гн) -',
    'Сечение сердечника с учётом заполнения сталью (см^2) -', 'Площадь окна (см^2) -',
    'Коэффициент заполнения окна медью -', 'Средняя длина витка (см) -', 'Коэффициенты трансформации -',
    'Сопротивление первичной обмотки (Ом) -', 'Сопротивление вторичных обмоток (Ом) -',
    'Индукция в выбранном сердечнике (Гс) -', 'ЭДС самоиндукции первичной обмотки (В) -',
    'Число витков половины первичной обмотки (вит)-', 'Диаметром (мм) -',
    'Число витков первой части вторичной обмотки (вит) -', 'Диаметром (мм) -',
    'Число витков второй части вторичной обмотки (вит) -', 'Диаметром (мм) -',
]


def value_text(v, sep):
    t = text(v).replace('.', sep)
    return (t if t.startswith('-') else ' ' + t) + ' '


def scripted_report(sep):
    """The report saved by tests/scripts/whole_design.script: the large core,
    then the windings recomputed from the turns shown in the box."""
    r, _, (after_box, _), _ = design((f32(28.8), f32(18.7), f32(31.5), f32(0.3)))
    r.update(after_box)
    half = round_tenths(r['W1half'])
    typed = dict(Iam=200, Ia0=20, IaPrime=110, Ua0=250, Uamin=50, Fn=50, Db=3, Rn1=8, Rn2=16,
                 S=f32(28.8), Sw=f32(18.7), Lw=f32(31.5), Ri=10000)
    r.update(typed)
    values = [
        [r['Iam']], [r['Ia0']], [r['IaPrime']], [r['IaDC']], [r['Xi']], [r['Ua0']], [r['Uamin']],
        [r['Fn']], ['1'], [r['Db']], [r['Rn1'], r['Rn2']], [r['Raa']], [r['Ri']], [r['Pout']],
        [r['Pcons']], [r['PeAvg']], [r['Pa']], [f32(2.0 * r['IaDC'])], [r['Eta']], [r['Kh']],
        [f32(4.0 * r['Reg'])], [], [r['Bmax']], [f32(math.sqrt(r['M2']))], [r['L1']], [r['S']],
        [r['Sw']], [r['Kfill']], [r['Lw']], [r['Ntrans1'], r['Ntrans2']], [r['r1']], [r['r2a'], r['r2b']],
        [r['Bcore']], [r['E1']], [half], [r['D1']], [r['W2a']], [r['D2a']], [r['W2b']], [r['D2b']],
    ]
    lines = []
    for label, vs in zip(REPORT_LABELS, values):
        lines.append(label + ''.join(' ' + v + ' ' if isinstance(v, str) else value_text(v, sep) for v in vs))
    return ''.join(line + '\r\n' for line in lines).encode('cp1251')


if __name__ == '__main__':
    import sys
    if len(sys.argv) == 3 and sys.argv[1] == '--report':
        # python3 derive_design.py --report , > expected report bytes
        sys.stdout.buffer.write(scripted_report(sys.argv[2]))
        sys.exit(0)
    for name, core in (('small core (УШ 19×28)', (f32(4.79), f32(4.02), f32(12.8), f32(0.3))),
                       ('large core (УШ 40×80)', (f32(28.8), f32(18.7), f32(31.5), f32(0.3)))):
        r, labels, (out2, lab2), recalc = design(core)
        print('==', name)
        for k, v in r.items():
            print('record', k, repr(v))
        for k, v in labels.items():
            print('label', k, v)
        for k, v in out2.items():
            print('turns-box record', k, repr(v))
        for k, v in lab2.items():
            print('turns-box label', k, v)
        for k, v in recalc.items():
            print('eta-0.9 label', k, v)
