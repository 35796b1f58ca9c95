// The 61 exports of libtangrel: plane constructions and tests on points, lines and circles.
#pragma once

#include "tangrel/records.h"

#if defined(TANGREL_BUILD)
#define TANGREL_API __attribute__((visibility("default")))
#else
#define TANGREL_API
#endif

extern "C" {

// Tests and measures.
TANGREL_API int _hanbetucc(const CIRCLE* c1, const CIRCLE* c2);
TANGREL_API int _hanbetucl(const CIRCLE* c, const LINE* l);
TANGREL_API int _hanbetucp(const CIRCLE* c, const LPoint* p);
TANGREL_API int _plwhitch(const LPoint* p, const LINE* l);
TANGREL_API bool _Onthisp(const LPoint* a, const LPoint* b, double tol);
TANGREL_API bool _Onthisl(const LINE* l, const LPoint* p, double tol);
TANGREL_API bool _Onthisc(const CIRCLE* c, const LPoint* p, double tol);
TANGREL_API double _pplength(const LPoint* a, const LPoint* b);
TANGREL_API double _pllength(const LPoint* p, const LINE* l);
TANGREL_API double _sslength(const LINE* l1, const LINE* l2);
TANGREL_API double _d_pllength(const LPoint* p, const LINE* l);
TANGREL_API double _d_sslength(const LINE* l1, const LINE* l2);
TANGREL_API double _ppangle(const LPoint* from, const LPoint* to);
TANGREL_API double _langle(const LINE* l);
TANGREL_API double _kaijou(double n);

// Intersections and points on entities.
TANGREL_API bool _ss(LPoint* out, const LINE* l1, const LINE* l2);
TANGREL_API bool _sr(LPoint* out1, LPoint* out2, const LINE* l, const CIRCLE* c);
TANGREL_API bool _nodecl(LPoint* out1, LPoint* out2, const CIRCLE* c, const LINE* l);
TANGREL_API bool _rr(LPoint* out1, LPoint* out2, const CIRCLE* c1, const CIRCLE* c2);
TANGREL_API bool _nodecc(LPoint* out1, LPoint* out2, const CIRCLE* c1, const CIRCLE* c2);
TANGREL_API bool _contcc(LPoint* out, const CIRCLE* c1, const CIRCLE* c2);
TANGREL_API bool _contcl(LPoint* out, const CIRCLE* c, const LINE* l);
TANGREL_API bool _sr2(LPoint* out, const LINE* l, const LPoint* p);
TANGREL_API bool _rp(LPoint* out, const CIRCLE* c, double deg);
TANGREL_API bool _rpx(LPoint* out1, LPoint* out2, const CIRCLE* c, double dx);
TANGREL_API bool _rpy(LPoint* out1, LPoint* out2, const CIRCLE* c, double dy);
TANGREL_API bool _spx(LPoint* out, const LINE* l, double x);
TANGREL_API bool _spy(LPoint* out, const LINE* l, double y);
TANGREL_API bool _spp(LPoint* out, const LINE* l, const LPoint* p, double dist);
TANGREL_API bool _pbend(LPoint* out, const LPoint* p, double dist, double deg);
TANGREL_API bool _sl(LINE* out, const LINE* l, const LPoint* p);

// Line, circle and tangent constructions.
TANGREL_API bool _sd(LINE* out, const LINE* l, double d);
TANGREL_API bool _ppp(CIRCLE* out, const LPoint* p1, const LPoint* p2, const LPoint* p3);
TANGREL_API bool _prpr(CIRCLE* out, const LPoint* p1, const LPoint* p2, double r);
TANGREL_API bool _pr(LPoint* t1, LPoint* t2, const LPoint* p, const CIRCLE* c);
TANGREL_API bool _prr(CIRCLE* o1, LPoint* t1, CIRCLE* o2, LPoint* t2, const LPoint* p,
                      const CIRCLE* c, double r);
TANGREL_API bool _rr2(CIRCLE* out, LPoint* t, const CIRCLE* c, const LPoint* centre, bool near);
TANGREL_API int _rrr(CIRCLE* o1, LPoint* t1a, LPoint* t1b, CIRCLE* o2, LPoint* t2a, LPoint* t2b,
                     const CIRCLE* c1, const CIRCLE* c2, double r);
TANGREL_API int _srr(CIRCLE* o1, LPoint* t1a, LPoint* t1b, CIRCLE* o2, LPoint* t2a, LPoint* t2b,
                     const LINE* l, const CIRCLE* c, double r);
TANGREL_API bool _rsr(LPoint* t1, LPoint* t2, const CIRCLE* c1, const CIRCLE* c2);
TANGREL_API bool _srs(CIRCLE* out, LPoint* t1, LPoint* t2, const LINE* l1, const LINE* l2,
                      double r);

// Fillets, chamfers and the angle bisector.
TANGREL_API bool _rchanf(CIRCLE* out, LPoint* t1, LPoint* t2, const LINE* l1, const LINE* l2,
                         double r);
TANGREL_API bool _chanf(LINE* out, LPoint* p1, LPoint* p2, const LINE* l1, const LINE* l2,
                        double len);
TANGREL_API bool _chanfrr(LINE* o1, LPoint* a1, LPoint* b1, LINE* o2, LPoint* a2, LPoint* b2,
                          const CIRCLE* c1, const CIRCLE* c2, double len);
TANGREL_API bool _chanfsr(LINE* o1, LPoint* a1, LPoint* b1, LINE* o2, LPoint* a2, LPoint* b2,
                          const LINE* l, const CIRCLE* c, double len);
TANGREL_API bool _ssdiv(LINE* out, const LINE* l1, const LINE* l2);

// Transforms and divisions.
TANGREL_API bool _moveorgp(const LPoint* origin, LPoint* p);
TANGREL_API bool _moveorgc(const LPoint* origin, CIRCLE* c);
TANGREL_API bool _moveorgl(const LPoint* origin, LINE* l);
TANGREL_API bool _roundp(const LPoint* centre, LPoint* p, double deg);
TANGREL_API bool _roundc(const LPoint* centre, CIRCLE* c, double deg);
TANGREL_API bool _roundl(const LPoint* centre, LINE* l, double deg);
TANGREL_API bool _pmirror(LPoint* p, int mode);
TANGREL_API bool _cmirror(CIRCLE* c, int mode);
TANGREL_API bool _lmirror(LINE* l, int mode);
TANGREL_API bool _dividl(const LINE* l, int n, LPoint* pts);
TANGREL_API bool _dividc(const CIRCLE* c, int n, LPoint* pts);

// Circles tangent to three entities.
TANGREL_API bool _ssrr(CIRCLE* o1, LPoint* t1c, LPoint* t1a, LPoint* t1b, CIRCLE* o2, LPoint* t2c,
                       LPoint* t2a, LPoint* t2b, const LINE* l1, const LINE* l2,
                       const CIRCLE* c);
TANGREL_API bool _sssr(CIRCLE* out, LPoint* t1, LPoint* t2, LPoint* t3, const LINE* l1,
                       const LINE* l2, const LINE* l3);
TANGREL_API bool _srrr(CIRCLE* o1, LPoint* t1a, LPoint* t1b, LPoint* t1c, CIRCLE* o2, LPoint* t2a,
                       LPoint* t2b, LPoint* t2c, const LINE* l, const CIRCLE* c1,
                       const CIRCLE* c2);
TANGREL_API bool _rrrr(CIRCLE* out, LPoint* t1, LPoint* t2, LPoint* t3, const CIRCLE* c1,
                       const CIRCLE* c2, const CIRCLE* c3);
}
